#include "flow/start_up.h"

#include "flow/question_cycle.h"
#include "flow/screen_colour.h"

namespace zq {

void runQuiz(TextConsole& console, QuizState& state) {
  console.clearScreen();
  console.selectTextMode();
  console.seedRandom(static_cast<double>(console.clockSeconds()));
  pickScreenColour(console, state, ColourForm::plain);
  state.score = 0;
  state.askedCount = 0;
  state.bankPhase = 1;
  runQuestionCycle(console, state);
}

}  // namespace zq
