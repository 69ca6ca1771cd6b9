#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "bank/question_record.h"
#include "bank/row_layout.h"

namespace zq {

// The longest question text and explanation, once laid out, that a question may have: the same
// for the built-in questions and for a player's file.
inline constexpr std::size_t MAX_QUESTION_LENGTH = 185;
inline constexpr std::size_t MAX_EXPLANATION_LENGTH = 239;

// One question as its author writes it: plain sentences, options without labels.
struct AuthoredQuestion {
  std::string_view questionText;
  std::array<std::string_view, MAX_OPTIONS> options;
  int correctOption = 0;
  std::string_view explanation;

  constexpr int optionCount() const {
    int count = 0;
    for (const std::string_view& option : options) {
      count += option.empty() ? 0 : 1;
    }
    return count;
  }
};

// The limits every question keeps, so that its screen fits.
enum class BankLimit {
  none,
  optionCount,        // 2 to 5 options, filled from the first slot
  correctOption,      // 1 to the option count
  questionLength,     // 17 to 185 characters once laid out
  explanationLength,  // 19 to 239 characters once laid out
  optionLength,       // 3 to 74 characters
  printableAscii,     // codes 32 to 126, no double quote
  singleSpaces,       // words separated by one space, none at either end
  wordLongerThanRow,
};

struct BankViolation {
  int entry = 0;  // numbered from 1
  BankLimit limit = BankLimit::none;
};

constexpr bool isPlainText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= ' ' && c <= '~' && c != '"'; });
}

constexpr bool hasSingleSpaces(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' &&
         text.find("  ") == std::string_view::npos;
}

constexpr BankLimit brokenLimit(const AuthoredQuestion& question) {
  const int count = question.optionCount();
  const bool packed = std::all_of(question.options.begin(), question.options.begin() + count,
                                  [](const std::string_view& o) { return !o.empty(); });
  if (count < 2 || !packed) {
    return BankLimit::optionCount;
  }
  if (question.correctOption < 1 || question.correctOption > count) {
    return BankLimit::correctOption;
  }
  for (const std::string_view* text : {&question.questionText, &question.explanation}) {
    if (!isPlainText(*text)) {
      return BankLimit::printableAscii;
    }
    if (!hasSingleSpaces(*text)) {
      return BankLimit::singleSpaces;
    }
  }
  for (int j = 0; j < count; ++j) {
    const std::string_view& option = question.options[static_cast<std::size_t>(j)];
    if (!isPlainText(option)) {
      return BankLimit::printableAscii;
    }
    if (option.size() < 3 || option.size() > MAX_OPTION_TEXT) {
      return BankLimit::optionLength;
    }
  }
  const LaidOutText text = layOutForRows(question.questionText);
  const LaidOutText explanation = layOutForRows(question.explanation);
  if (text.wordLongerThanRow || explanation.wordLongerThanRow) {
    return BankLimit::wordLongerThanRow;
  }
  if (text.length < 17 || text.length > MAX_QUESTION_LENGTH) {
    return BankLimit::questionLength;
  }
  if (explanation.length < 19 || explanation.length > MAX_EXPLANATION_LENGTH) {
    return BankLimit::explanationLength;
  }
  return BankLimit::none;
}

constexpr BankViolation firstViolation(std::span<const AuthoredQuestion> questions) {
  for (std::size_t i = 0; i < questions.size(); ++i) {
    if (const BankLimit limit = brokenLimit(questions[i]); limit != BankLimit::none) {
      return {static_cast<int>(i + 1), limit};
    }
  }
  return {};
}

}  // namespace zq
