// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bank/question_formats.h"

namespace zq {

// The largest seed: the random generator's state has 24 bits, and a seed is that state.
inline constexpr std::uint32_t LARGEST_SEED = 16777215;

// What the command line asks for.
struct CommandLine {
  enum class Action { play, check, exportSet, stats, help, version };
  Action action = Action::play;
  std::vector<std::string> questionFiles;  // in order; "-" is standard input
  std::vector<std::string> categories;     // texts one of which a question's category contains
  std::optional<QuestionFormat> format;    // of every file read; else each file's own
  QuestionFormat exportFormat = QuestionFormat::quiz;
  std::optional<int> questionLimit;         // at least 1
  std::optional<std::uint32_t> seed;        // the generator's state; else the clock seeds it
  std::optional<std::string> missedFile;    // where the questions answered wrongly go
  bool skipOpening = false;                 // no logo and no title card
  bool plain = false;                       // the game as appended lines
  bool review = false;                      // only the questions due again, then new ones
  std::optional<std::string> progressFile;  // the database of answers; else the default one
  bool noProgress = false;                  // no answer kept, none read
  std::vector<std::string> checkFiles;      // those given with --questions first
};

// Why the command line cannot be followed, in a short sentence.
struct CommandLineMistake {
  std::string message;
};

// Reads the arguments by the GNU conventions (long and short options, "--" ends them), and
// words a mistake as GNU's getopt_long does.
std::variant<CommandLine, CommandLineMistake> parseCommandLine(int argc, char* const argv[]);

std::string usageText();
std::string versionText();

}  // namespace zq
