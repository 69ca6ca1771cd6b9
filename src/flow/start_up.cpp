#include "flow/start_up.h"

#include "flow/logo_animation.h"
#include "flow/opening_screens.h"
#include "flow/question_cycle.h"
#include "flow/screen_colour.h"

namespace zq {

void runQuiz(TextConsole& console, QuizState& state) {
  console.clearScreen();
  console.selectTextMode();
  console.seedRandom(static_cast<double>(console.clockSeconds()));
  pickScreenColour(console, state, ColourForm::plain);
  logoAnimation(console);
  titleCard(console);
  state.score = 0;
  state.askedCount = 0;
  state.bankPhase = 1;
  colourPrompt(console, state);
  infoScreen(console, state);
  runQuestionCycle(console, state);
}

}  // namespace zq
