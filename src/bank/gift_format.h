// SPDX-License-Identifier: MIT
#pragma once

// Moodle's GIFT format, the text format its question banks are written and exported in.
// Questions are separated by blank lines; lines starting with '//' are comments; a line
// '$CATEGORY: a/b/c' puts the questions after it in that category.
//
//   // Capitals
//   $CATEGORY: Geography/Europe
//
//   ::Capital of France::[html]Which city is the <b>capital</b> of France? {
//   =Paris#Right: since the 10th century.
//   ~Lyon#Lyon is its third city.
//   ~Marseille
//   ####Paris is also the largest city of France.
//   }
//
//   The Rhine flows into the North Sea.{T#It flows into the North Sea.#Yes.}
//
// Played: multiple choice with one right answer ('=', or one answer weighted %100%), true/false
// ({T}, {TRUE}, {F}, {FALSE}, the first '#' the feedback for a wrong answer and the second for the
// right one), and either of them as a missing word: text after the answers puts a gap '_____'
// where they stand. Texts are HTML unless tagged [plain] or [markdown] (read as plain text). The
// other kinds (short answer, numerical, matching, essay, description, multiple answers by weight)
// are left out, each with a warning at its line.

#include <string_view>

#include "bank/exported_text.h"
#include "bank/imported_question.h"
#include "bank/question_set.h"

namespace zq {

// The questions of a GIFT file, or the faults that keep it from being read, each at its line and
// column in characters; the questions the quiz cannot ask are left out with a warning each.
ImportedFile readGift(std::string_view utf8Text);

// readGift of a text already found to be UTF-8, which spares a second pass over a large file,
// each question given to `take` as it is read rather than kept in the file.
ImportedFile readCheckedGift(std::string_view utf8Text, const QuestionTaker& take);

// The set in GIFT, which Moodle and readGift read back as the same questions: the title as a
// comment, each question's name, category, options with their feedback and the explanation as
// the general feedback; texts tagged [html] and escaped for it.
ExportedText writeGift(const QuestionSet& set);

}  // namespace zq
