// SPDX-License-Identifier: MIT
#include "turn/question_turn.h"

#include "turn/answer_selector.h"
#include "turn/question_pick.h"
#include "turn/question_screen.h"

namespace zq {

TurnResult questionTurn(TextConsole& console, QuizState& state, QuestionBank& bank) {
  const std::optional<int> currentQuestion = pickQuestion(console, state, bank);
  if (!currentQuestion) {
    return TurnResult::finish;
  }
  bank.markAsked(*currentQuestion);
  const QuestionRecord record = bank.record(*currentQuestion);
  const OptionBox box = drawQuestionScreen(console, state, record);
  const SelectorResult answer = answerSelector(console, state, record, box.optionColumn);
  if (answer == SelectorResult::quit) {
    return TurnResult::finish;
  }
  if (answer == SelectorResult::wrong) {
    bank.markMissed(*currentQuestion);
  } else {
    bank.markRight(*currentQuestion);
  }
  console.writeLine(view(record.explanation));
  return TurnResult::goOn;
}

}  // namespace zq
