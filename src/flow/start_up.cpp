// SPDX-License-Identifier: MIT
#include "flow/start_up.h"

#include <algorithm>

#include "flow/logo_animation.h"
#include "flow/opening_screens.h"
#include "flow/question_cycle.h"
#include "state/screen_colour.h"

namespace zq {

QuestionSet runQuiz(TextConsole& console, QuizState& state, const Game& game) {
  console.clearScreen();
  console.selectTextMode();
  if (game.seed) {
    console.setRandomState(*game.seed);
  } else {
    console.seedRandom(static_cast<double>(console.clockSeconds()));
  }
  // Drawn also without the opening: the colour prompt keeps its colour, and a seed its game.
  pickScreenColour(console, state, ColourForm::plain);
  if (!game.skipOpening) {
    if (game.stillLogo) {
      logoAtRest(console);
    } else {
      logoAnimation(console);
    }
    titleCard(console);
  }
  state.score = 0;
  state.askedCount = 0;
  state.bankPhase = 1;
  colourPrompt(console, state);
  if (game.playsOwnSet()) {
    infoScreen(console, state, INFO_SCREEN_LINES);
  } else {
    const int asked = std::min(game.questionLimit, static_cast<int>(game.set.questions.size()));
    infoScreen(console, state, playerSetInfoLines(game.set, asked, game.sourceNames));
  }
  return runQuestionCycle(console, state, game.set, game.questionLimit, game.keptUntilRight);
}

}  // namespace zq
