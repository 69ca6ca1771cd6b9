// SPDX-License-Identifier: MIT
#include "flow/full_screen_presentation.h"

#include "flow/logo_animation.h"
#include "flow/question_cycle.h"
#include "score/score_screen.h"

namespace zq {

// Runs the stages of a full-screen game by handing one shared console, and the game's state where
// needed, to the function for each stage.
void FullScreenPresentation::prepare() {
  console_.clearScreen();
  console_.selectTextMode();
}

void FullScreenPresentation::showOpening(QuizState& state, std::span<const InfoLine> lines) {
  // Skipping leaves out the logo and title card; the colour prompt and info screen still run.
  if (!opening_.skipped) {
    if (opening_.stillLogo) {
      logoAtRest(console_);
    } else {
      logoAnimation(console_);
    }
    titleCard(console_);
  }
  colourPrompt(console_, state);
  infoScreen(console_, state, lines);
}

GateResult FullScreenPresentation::gate(QuizState& state) {
  return nextQuestionGate(console_, state);
}

void FullScreenPresentation::showScore(QuizState& state) {
  scoreScreen(console_, state);
}

}  // namespace zq
