// SPDX-License-Identifier: MIT
#include "turn/full_screen_turn.h"

#include "turn/answer_selector.h"
#include "turn/question_screen.h"

namespace zq {

// Puts one question on the full screen by handing each step to the question screen and the
// selector's functions. Drawing comes first: it yields the option column, kept here for the choice
// and the reveal, so showQuestion must run before chosenOption and showVerdict.
void FullScreenTurn::showQuestion(QuizState& state, const QuestionRecord& record,
                                  int /*roundLength*/) {
  optionColumn_ = drawQuestionScreen(console_, state, record).optionColumn;
}

std::optional<int> FullScreenTurn::chosenOption(QuizState& state, const QuestionRecord& record) {
  return selectedOption(console_, state, record, optionColumn_);
}

void FullScreenTurn::showVerdict(QuizState& state, const QuestionRecord& record, int chosen,
                                 bool right) {
  revealAnswer(console_, state, record, optionColumn_, chosen, right);
}

// Without an explanation its rows stay as they are.
void FullScreenTurn::showExplanation(const QuestionRecord& record) {
  const std::string_view explanation = view(record.explanation);
  // An explanation made only of spaces counts as none, just as an empty one does.
  if (explanation.find_first_not_of(' ') != std::string_view::npos) {
    console_.writeLine(explanation);
  }
}

}  // namespace zq
