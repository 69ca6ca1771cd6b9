// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zq {

inline constexpr int QUESTION_COUNT = 121;    // in the quiz's own set
inline constexpr int TEXT_FIELD_WIDTH = 240;  // three screen rows
inline constexpr int MAX_OPTIONS = 5;
inline constexpr int OPTION_LABEL_LENGTH = 4;  // " 1. "
inline constexpr int MAX_OPTION_TEXT = 74;     // so that a labelled option fits a box in 80 columns
// So that "Wrong. " and an option's feedback fit the verdict's row of 80 columns.
inline constexpr std::size_t MAX_FEEDBACK_TEXT = 73;
// The longest question text and explanation, once laid out on the rows: their three rows.
inline constexpr std::size_t MAX_QUESTION_LENGTH = TEXT_FIELD_WIDTH;
inline constexpr std::size_t MAX_EXPLANATION_LENGTH = TEXT_FIELD_WIDTH;

// A question text or explanation: exactly 240 characters, filled with spaces.
using FieldText = std::array<char, TEXT_FIELD_WIDTH>;

constexpr std::string_view view(const FieldText& field) {
  return {field.data(), field.size()};
}

// An option with its label, held in place: loading the bank allocates nothing per text.
class OptionText {
 public:
  constexpr OptionText() = default;
  // The label of option `number` followed by the text; the text is at most MAX_OPTION_TEXT long.
  static OptionText labelled(int number, std::string_view text);

  constexpr std::string_view view() const { return {characters_.data(), length_}; }
  constexpr bool empty() const { return length_ == 0; }

 private:
  std::array<char, OPTION_LABEL_LENGTH + MAX_OPTION_TEXT> characters_{};
  std::size_t length_ = 0;
};

// What the verdict row adds when an option is chosen, held in place like the option.
class FeedbackText {
 public:
  constexpr FeedbackText() = default;
  // The text, cut to MAX_FEEDBACK_TEXT.
  static FeedbackText of(std::string_view text);

  constexpr std::string_view view() const { return {characters_.data(), length_}; }
  constexpr bool empty() const { return length_ == 0; }

 private:
  std::array<char, MAX_FEEDBACK_TEXT> characters_{};
  std::size_t length_ = 0;
};

struct QuestionRecord {
  FieldText questionText{};
  std::int16_t optionCount = 0;
  std::array<OptionText, MAX_OPTIONS + 1> options{};  // slots 1 to optionCount; slot 0 unused
  std::int16_t correctOption = 0;
  FieldText explanation{};
  std::array<FeedbackText, MAX_OPTIONS + 1> feedback{};  // by option, like `options`
};

}  // namespace zq
