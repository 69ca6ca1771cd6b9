// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "flow/opening_screens.h"
#include "state/quiz_state.h"
#include "turn/turn_presentation.h"

namespace zq {

enum class GateResult { quit, goOn };

// How the game meets the player: the full screen, or lines appended for a screen reader, a
// braille display or a pipe. The run's order, the random draws and the rules stay with the flow.
class Presentation {
 public:
  virtual ~Presentation() = default;

  // Before the generator is seeded.
  virtual void prepare() = 0;
  // Once the start-up colour is drawn: everything before the first question, the page of
  // description last, in a colour of its own.
  virtual void showOpening(QuizState& state, std::span<const InfoLine> lines) = 0;
  // Between questions: quit, or go on to the next.
  virtual GateResult gate(QuizState& state) = 0;
  virtual TurnPresentation& turn() = 0;
  // The score, the percentage and the rating, last of all.
  virtual void showScore(QuizState& state) = 0;
};

}  // namespace zq
