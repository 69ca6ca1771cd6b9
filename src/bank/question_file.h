// SPDX-License-Identifier: MIT
#pragma once

// Question files: plain UTF-8 text a player can write, read into questions or into errors a
// compiler would give, each at its line and column. Text in, text out: no files are opened here.
// Lines end in LF or CRLF, or in CR alone in a file without LF; a byte-order mark may start any
// line, as files joined by cat leave them.
//
// '# ' starts a question, '- ' gives a wrong option and '* ' the right one, '>> ' right after an
// option its feedback, '> ' the explanation, which may be left out; a line that starts with none
// of them continues the text above it. Markers count only at the start of a line, so an indented
// line always continues; a line that starts with a marker's character but no marker ('#x', '##',
// '-----') is an error. Blank lines and lines starting with ';' are ignored, '---' may end a
// question, and one 'title: ' line may come before the first. A 'category: ' line ends the
// question above it, as '---' does, and names the category of the questions after it; one with
// no text leaves them without.
//
//   title: Birds of the British Isles
//   ; a comment
//   category: Songbirds
//   # Which bird is famous for
//     mimicking car alarms?
//   - The wren
//   >> Wrens sing loudly, but only their own song.
//   * The starling
//   > Starlings copy many sounds around them.
//   ---

#include <cstddef>
#include <string>
#include <string_view>

#include "bank/question_set.h"

namespace zq {

// Far more than a person plays, and few enough that reading a file takes little more memory
// than the file itself, however small its questions.
inline constexpr std::size_t MAX_QUESTIONS_IN_A_FILE = 100'000;

// The questions of a file, or everything wrong with it. A whole-file problem reads as the end of
// a sentence about the file: "questions.txt " + fileProblem.
FileReading readQuestionFile(std::string_view text);

// The set in the file format, UTF-8 with LF line ends; reading it back gives the same set.
std::string writeQuestionFile(const QuestionSet& set);

}  // namespace zq
