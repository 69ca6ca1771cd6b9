// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace zq::e2e {

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

// The binary run without a terminal: its standard input given, its two outputs kept apart, or
// standard output sent to the file named.
Outcome runWithoutTerminal(std::vector<std::string> arguments, const std::string& input = "",
                           const char* outputFile = nullptr, const char* inputFile = nullptr,
                           std::vector<std::string> environment = {"TERM=xterm-256color",
                                                                   "LANG=C.UTF-8"});

}  // namespace zq::e2e
