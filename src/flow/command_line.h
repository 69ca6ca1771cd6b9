// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

// What the command line asks for.
struct CommandLine {
  enum class Action { play, check, exportSet, help, version };
  Action action = Action::play;
  std::vector<std::string> questionFiles;  // in order; "-" is standard input
  std::optional<int> questionLimit;        // at least 1
  std::optional<double> seed;              // else the clock seeds the generator
  std::optional<std::string> missedFile;   // where the questions answered wrongly go
  std::vector<std::string> checkFiles;
};

// Why the command line cannot be followed, in a short sentence.
struct CommandLineMistake {
  std::string message;
};

// Reads the arguments by the GNU conventions (long and short options, "--" ends them).
std::variant<CommandLine, CommandLineMistake> parseCommandLine(int argc, char* const argv[]);

std::string usageText();
std::string versionText();

}  // namespace zq
