// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bank/question_file.h"
#include "flow/checked_output.h"
#include "flow/question_sources.h"

namespace zq {

// The file for the questions answered wrongly, looked at before the game, so that a player does
// not learn only after it that they cannot be kept.
struct MissedFile {
  std::string name;    // as the player gave it
  std::string target;  // where it is written: its symbolic links followed to their end
  // It is also a file read: its own questions, and which of the set's they are. Only a right
  // answer takes one of them out of it.
  bool alsoRead = false;
  std::vector<FileQuestion> ownQuestions;
  std::vector<bool> keptUntilRight;
  // Its own questions that the game does not ask (not in the categories played): kept as they are.
  std::vector<FileQuestion> notPlayed{};
};

// Why the file cannot be the missed file, and the exit status: 2 when the command line asks for
// what it must not (a question file written over), 1 when the file cannot be written.
struct MissedFileRefusal {
  std::string message;
  int status;
};

// The missed file named, checked against the files read (`parts` of `set`): a file read is
// written over only when it is a set of missed questions, and its folder must take a new file.
std::variant<MissedFile, MissedFileRefusal> prepareMissedFile(const std::string& name,
                                                              std::span<const SourcePart> parts,
                                                              const QuestionSet& set);

// Only the questions chosen of the set are played: the file's own questions among the others
// stay in it as they are.
void playOnly(MissedFile& file, const std::vector<bool>& chosen);

// Writes what is left to practise after the game, as a question file, and says on `out` what
// became of the file when nothing was written or it is the set played again; problems go to
// `errors`. The exit status.
int saveMissedFile(const MissedFile& file, const QuestionSet& left, CheckedOutput& out,
                   std::FILE* errors);

// Writes the text to the file in one piece: into a new file beside it, with the old one's mode,
// then renamed over it and made durable, so that the old content stays whole until the new is.
// The reason it failed, or nothing.
std::optional<std::string> writeFileWhole(const std::string& target, std::string_view text);

}  // namespace zq
