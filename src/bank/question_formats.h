// SPDX-License-Identifier: MIT
#pragma once

// The formats a question file may be in, told by the file's name or by its content, and the one
// way in and out of each.
//
// By name: a file ending in .gift is GIFT, one ending in .aiken is Aiken (in any case). Otherwise
// by its signs: a 'title: ' line, or a line starting '# ' and one starting '* ' or '- ' (the
// quiz's own format); an answer block in braces that holds '=' or '~', starts with '#' or is T,
// F, TRUE or FALSE, or a line starting '::' (a name) or '$CATEGORY:' (GIFT); a line 'ANSWER: '
// and a letter (Aiken). A file with the signs of no format, or of more than one, must be named
// with --format.

#include <optional>
#include <string_view>

#include "bank/exported_text.h"
#include "bank/question_set.h"

namespace zq {

enum class QuestionFormat { quiz, gift, aiken };

// "quiz", "gift" or "aiken".
std::optional<QuestionFormat> formatNamed(std::string_view name);
std::string_view nameOf(QuestionFormat format);

// The format the file's name gives, else its content; none where neither tells it.
std::optional<QuestionFormat> formatOf(std::string_view fileName, std::string_view text);

// The questions of a file in its format, or the forced one: what keeps the whole file from being
// read as text first, as for the quiz's own format, then the format's own reading and the checks
// every imported format shares. A file whose format cannot be told is a whole-file problem that
// names the formats tried and --format.
FileReading readQuestions(std::string_view fileName, std::string_view text,
                          std::optional<QuestionFormat> forced);

// The set in the format, with what the format cannot hold.
ExportedText writeQuestions(const QuestionSet& set, QuestionFormat format);

}  // namespace zq
