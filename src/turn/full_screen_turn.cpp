// SPDX-License-Identifier: MIT
#include "turn/full_screen_turn.h"

#include "turn/answer_selector.h"
#include "turn/question_screen.h"

namespace zq {

void FullScreenTurn::showQuestion(QuizState& state, const QuestionRecord& record,
                                  int /*roundLength*/) {
  optionColumn_ = drawQuestionScreen(console_, state, record).optionColumn;
}

std::optional<int> FullScreenTurn::chosenOption(QuizState& state, const QuestionRecord& record) {
  return selectedOption(console_, state, record, optionColumn_);
}

void FullScreenTurn::showVerdict(QuizState& state, const QuestionRecord& record, bool right) {
  revealAnswer(console_, state, record, optionColumn_, right);
}

void FullScreenTurn::showExplanation(const QuestionRecord& record) {
  console_.writeLine(view(record.explanation));
}

}  // namespace zq
