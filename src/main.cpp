// SPDX-License-Identifier: MIT
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "bank/built_in_set.h"
#include "bank/file_report.h"
#include "console/curses_terminal.h"
#include "console/line_terminal.h"
#include "console/text_console.h"
#include "flow/plain_presentation.h"
#include "flow/program.h"
#include "flow/start_up.h"
#include "progress/sqlite_progress_store.h"
#include "state/quiz_state.h"

namespace {

zq::LineStyle lineStyleHere() {
  zq::LineStyle style;
  winsize size{};
  if (isatty(STDOUT_FILENO) != 0 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
      size.ws_col > 0) {
    style.width = size.ws_col;
  }
  style.unicode = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  style.echoes = isatty(STDIN_FILENO) == 0;
  return style;
}

std::optional<zq::QuestionSet> playInLines(const zq::Game& game) {
  zq::LineTerminal terminal;
  zq::TextConsole console(terminal);
  zq::QuizState state;
  zq::PlainPresentation shown(console, stdin, stdout, lineStyleHere());
  zq::QuestionSet left = zq::runQuiz(console, state, game, shown);
  if (std::ferror(stdout) != 0) {
    std::fprintf(stderr, "zephrolanic-quiz: write error on standard output\n");
    return std::nullopt;
  }
  return left;
}

bool onADumbTerminal() {
  const char* name = std::getenv("TERM");
  return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0 && name != nullptr &&
         std::string_view(name) == "dumb";
}

std::optional<zq::QuestionSet> playOnTheTerminal(const zq::Game& game) {
  if (game.inLines) {
    return playInLines(game);
  }
  if (onADumbTerminal()) {
    std::fprintf(stderr, "zephrolanic-quiz: TERM is dumb, so the game is played in lines\n");
    return playInLines(game);
  }
  if (const std::string problem = zq::terminalProblem(); !problem.empty()) {
    std::fprintf(stderr, "zephrolanic-quiz: %s\n", zq::printableName(problem).c_str());
    return std::nullopt;
  }
  zq::CursesTerminal terminal;
  zq::TextConsole console(terminal);
  zq::QuizState state;
  return zq::runQuiz(console, state, game);
}

zq::UtcMillis wallClock() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

zq::LocalTime localTimeOf(zq::UtcMillis time) {
  const std::time_t seconds = static_cast<std::time_t>(time / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// Without a home there is no place of the player's own: nothing is kept, and nothing needs
// saying.
std::optional<zq::ProgressStoreOpening> openStore(const std::optional<std::string>& file) {
  if (file) {
    return zq::openProgressStore(*file);
  }
  return zq::openDefaultProgressStore();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Only the character set matters: it decides how glyphs are drawn and keys are read.
  std::setlocale(LC_CTYPE, "");
  const zq::ProgressAccess progress{openStore, wallClock, localTimeOf,
                                    zq::localHundredthsSinceMidnight,
                                    std::string_view(nl_langinfo(CODESET)) == "UTF-8"};
  return zq::runProgram(argc, argv, zq::readBuiltInSet, playOnTheTerminal, progress);
}
