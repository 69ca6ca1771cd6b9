#include <clocale>
#include <cstdio>

#include "console/curses_terminal.h"
#include "console/terminal_signals.h"
#include "console/text_console.h"
#include "flow/quiz_state.h"
#include "flow/start_up.h"

int main() {
  // Only the character set matters: it decides how glyphs are drawn and keys are read.
  std::setlocale(LC_CTYPE, "");
  if (const std::string problem = zq::terminalProblem(); !problem.empty()) {
    std::fprintf(stderr, "zephrolanic-quiz: %s\n", problem.c_str());
    return 1;
  }
  // Before the terminal is set up, so that ncurses leaves these signals to us.
  zq::catchTerminalSignals();
  zq::CursesTerminal terminal;
  zq::TextConsole console(terminal);
  zq::QuizState state;
  zq::runQuiz(console, state);
  return 0;
}
