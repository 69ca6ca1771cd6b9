// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bank/question_file.h"
#include "bank/question_formats.h"
#include "flow/checked_output.h"

namespace zq {

// The name standard input goes by among the files.
inline constexpr std::string_view STANDARD_INPUT = "-";

// Where a file lies, to know it again under another name: through a link, a second hard link
// or standard input.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// The part of a joined set that one file gave.
struct SourcePart {
  std::optional<FileIdentity> identity;  // nothing unless it is a regular file
  std::string title;
  std::size_t first = 0;  // its questions in the joined set
  std::size_t count = 0;
};

struct LoadedQuestions {
  QuestionSet set;
  std::vector<SourcePart> parts;  // in the order given
};

// Reads and checks the question files, each in the format forced or else its own, and joins their
// sets in order (the title is the first one given). Every problem goes to `errors`, a line each,
// as FILE:LINE:COLUMN: error: MESSAGE, and every warning as FILE:LINE:COLUMN: warning: MESSAGE;
// nothing is returned when there was any problem.
std::optional<LoadedQuestions> loadQuestionFiles(std::span<const std::string> names,
                                                 std::optional<QuestionFormat> forced,
                                                 std::FILE* errors);

// Checks the files without playing them: for each valid one its counts of questions and of
// those skipped, and of each category's questions, on `out`; the problems and the warnings on
// `errors`. True when every file is valid, whatever the warnings.
bool checkQuestionFiles(std::span<const std::string> names, std::optional<QuestionFormat> forced,
                        CheckedOutput& out, std::FILE* errors);

}  // namespace zq
