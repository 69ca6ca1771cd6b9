// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "bank/question_record.h"
#include "state/quiz_state.h"

namespace zq {

// How one question meets the player: on the full screen or as appended lines. It only shows and
// asks; the pick, the counting and the verdict's rule stay with the turn.
class TurnPresentation {
 public:
  virtual ~TurnPresentation() = default;

  // The question and its options, as the round's question number `asked` + 1 of `roundLength`,
  // in a new screen colour.
  virtual void showQuestion(QuizState& state, const QuestionRecord& record, int roundLength) = 0;
  // The option the player confirms, or nothing when they stop.
  virtual std::optional<int> chosenOption(QuizState& state, const QuestionRecord& record) = 0;
  // The right answer and the verdict on the option chosen with its tone, once the answer has been
  // counted.
  virtual void showVerdict(QuizState& state, const QuestionRecord& record, int chosen,
                           bool right) = 0;
  virtual void showExplanation(const QuestionRecord& record) = 0;
};

}  // namespace zq
