// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include "bank/built_in_set.h"
#include "console/text_console.h"
#include "flow/game.h"
#include "flow/start_up.h"
#include "state/quiz_state.h"
#include "web_terminal.h"

EM_JS(void, zq_finished, (), { window.zqPage.finished(); });

int main() {
  zq::WebTerminal terminal;
  zq::TextConsole console(terminal);
  zq::QuizState state;
  zq::Game game;
  game.set = zq::builtInSet();
  zq::runQuiz(console, state, game);
  zq_finished();
  return 0;
}
