// SPDX-License-Identifier: MIT
#pragma once

// The screen's limits on each kind of text a question set holds, the same for every format.

#include <cstddef>
#include <string>
#include <string_view>

#include "bank/question_record.h"
#include "bank/row_layout.h"

namespace zq {

inline constexpr std::size_t MAX_TITLE_LENGTH = ROW_WIDTH;
// A row, to be named on one; and since each question keeps its own copy, a long one would cost
// a file's questions many times its length.
inline constexpr std::size_t MAX_CATEGORY_LENGTH = ROW_WIDTH;

enum class TextKind { title, question, option, explanation, feedback, category };

// A text fits in `most` characters, counted as they stand or once laid out on the rows.
struct TextLimit {
  std::size_t most = 0;
  bool laidOut = false;
  std::string_view name;  // for messages: "the option"
};

constexpr TextLimit limitOf(TextKind kind) {
  switch (kind) {
    case TextKind::title:
      return {MAX_TITLE_LENGTH, false, "the title"};
    case TextKind::question:
      return {MAX_QUESTION_LENGTH, true, "the question"};
    case TextKind::option:
      return {MAX_OPTION_TEXT, false, "the option"};
    case TextKind::explanation:
      return {MAX_EXPLANATION_LENGTH, true, "the explanation"};
    case TextKind::feedback:
      return {MAX_FEEDBACK_TEXT, false, "the feedback"};
    case TextKind::category:
      break;
  }
  return {MAX_CATEGORY_LENGTH, false, "the category"};
}

// A single-spaced text as its limit counts it.
struct MeasuredText {
  std::size_t length = 0;       // its characters, or its layout's length
  std::size_t longestWord = 0;  // a word longer than a row cannot be laid out at all
};

MeasuredText measure(TextKind kind, std::string_view text);

// Why a text of `length` (as measured) breaks its limit: "the option is 80 characters long; at
// most 74 fit".
std::string overLimitMessage(TextKind kind, std::size_t length);

// Why a text to be laid out cannot be: "a word of 90 characters is longer than a screen row of
// 80; break it with a space".
std::string wordTooLongMessage(std::size_t wordLength);

}  // namespace zq
