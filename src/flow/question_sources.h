// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "bank/question_file.h"
#include "flow/checked_output.h"

namespace zq {

// The name standard input goes by among the files.
inline constexpr std::string_view STANDARD_INPUT = "-";

// Reads and checks the question files and joins their sets in order (the title is the first
// one given). Every problem goes to `errors`, a line each, as FILE:LINE:COLUMN: error: MESSAGE;
// nothing is returned when there was any.
std::optional<QuestionSet> loadQuestionFiles(std::span<const std::string> names, std::FILE* errors);

// Checks the files without playing them: a line for each valid one on `out`, the problems on
// `errors`. True when every file is valid.
bool checkQuestionFiles(std::span<const std::string> names, CheckedOutput& out, std::FILE* errors);

// Writes the text to the file in one piece: into a new file beside it, then renamed over it, so
// that the old content stays whole until the new is. The reason it failed, or nothing.
std::optional<std::string> writeFileWhole(const std::string& name, std::string_view text);

}  // namespace zq
