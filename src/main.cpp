// SPDX-License-Identifier: MIT
#include <clocale>
#include <cstdio>

#include "bank/built_in_set.h"
#include "bank/file_report.h"
#include "console/curses_terminal.h"
#include "console/text_console.h"
#include "flow/program.h"
#include "flow/start_up.h"
#include "state/quiz_state.h"

namespace {

std::optional<zq::QuestionSet> playOnTheTerminal(const zq::Game& game) {
  if (const std::string problem = zq::terminalProblem(); !problem.empty()) {
    std::fprintf(stderr, "zephrolanic-quiz: %s\n", zq::printableName(problem).c_str());
    return std::nullopt;
  }
  zq::CursesTerminal terminal;
  zq::TextConsole console(terminal);
  zq::QuizState state;
  return zq::runQuiz(console, state, game);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Only the character set matters: it decides how glyphs are drawn and keys are read.
  std::setlocale(LC_CTYPE, "");
  return zq::runProgram(argc, argv, zq::builtInSet, playOnTheTerminal);
}
