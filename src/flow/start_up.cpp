// SPDX-License-Identifier: MIT
#include "flow/start_up.h"

#include <algorithm>

#include "flow/full_screen_presentation.h"
#include "flow/opening_screens.h"
#include "flow/question_cycle.h"
#include "state/screen_colour.h"

namespace zq {

QuestionSet runQuiz(TextConsole& console, QuizState& state, const Game& game, Presentation& shown) {
  shown.prepare();
  if (game.seed) {
    console.setRandomState(*game.seed);
  } else {
    console.seedRandom(static_cast<double>(console.clockSeconds()));
  }
  // Drawn also without the opening: the colour prompt keeps its colour, and a seed its game.
  pickScreenColour(console, state, ColourForm::plain);
  state.score = 0;
  state.askedCount = 0;
  state.bankPhase = 1;
  if (game.review) {
    shown.showOpening(
        state, reviewInfoLines(game.set, game.review->due, game.review->fresh, game.sourceNames));
  } else if (game.playsOwnSet()) {
    shown.showOpening(state, INFO_SCREEN_LINES);
  } else {
    const int asked = std::min(game.questionLimit, static_cast<int>(game.set.questions.size()));
    shown.showOpening(state, playerSetInfoLines(game.set, asked, game.sourceNames));
  }
  return runQuestionCycle(console, state, shown, game.set, game.questionLimit, game.keptUntilRight,
                          game.order, game.keepAnswer);
}

QuestionSet runQuiz(TextConsole& console, QuizState& state, const Game& game) {
  FullScreenPresentation shown(console, {game.skipOpening, game.stillLogo});
  return runQuiz(console, state, game, shown);
}

}  // namespace zq
