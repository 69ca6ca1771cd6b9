// SPDX-License-Identifier: MIT
#pragma once

// Aiken files, the plain multiple-choice format that many learning platforms read and write.
// A question is one line; its options follow it, one a line, each an upper-case letter, a full
// stop or a closing bracket, a space and its text, lettered from A in order; then "ANSWER: " and
// the right option's letter ends the question. Blank lines may stand between questions. Aiken
// has no explanations, no feedback, no categories and no title.
//
//   Which bird is famous for mimicking car alarms?
//   A. The wren
//   B) The starling
//   ANSWER: B

#include <string_view>

#include "bank/exported_text.h"
#include "bank/imported_question.h"
#include "bank/question_set.h"

namespace zq {

// A malformed file is errors at their lines and columns. A question whose right option cannot be
// told (no "ANSWER:" line before the next question, or a letter that names none of its options)
// is left out with a warning: never guessed.
ImportedFile readAiken(std::string_view utf8Text);

// The set in Aiken, UTF-8 with LF line ends. A question whose text starts with "ANSWER:" would
// read back as no question: it is left out, and said so with what Aiken has no room for.
ExportedText writeAiken(const QuestionSet& set);

}  // namespace zq
