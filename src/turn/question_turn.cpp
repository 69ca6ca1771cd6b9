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
  QuestionRecord& record = bank.record(*currentQuestion);
  const OptionBox box = drawQuestionScreen(console, state, record);
  if (answerSelector(console, state, record, box.optionColumn) == SelectorResult::quit) {
    return TurnResult::finish;
  }
  console.writeLine(view(record.explanation));
  return TurnResult::goOn;
}

}  // namespace zq
