// SPDX-License-Identifier: MIT
#include "turn/question_turn.h"

#include <chrono>

#include "turn/answer_selector.h"
#include "turn/full_screen_turn.h"
#include "turn/question_pick.h"

namespace zq {

TurnResult questionTurn(TextConsole& console, QuizState& state, QuestionBank& bank,
                        TurnPresentation& shown, const AnswerHeard& heard) {
  const std::optional<int> currentQuestion = pickQuestion(console, state, bank);
  if (!currentQuestion) {
    return TurnResult::finish;
  }
  bank.markAsked(*currentQuestion);
  const QuestionRecord record = bank.record(*currentQuestion);
  shown.showQuestion(state, record, bank.roundLength());
  const TimePoint shownAt = console.now();
  const std::optional<int> chosen = shown.chosenOption(state, record);
  if (!chosen) {
    return TurnResult::finish;
  }
  const std::chrono::duration<double> taken = console.now() - shownAt;
  const bool right = countAnswer(state, record, *chosen);
  shown.showVerdict(state, record, *chosen, right);
  if (right) {
    bank.markRight(*currentQuestion);
  } else {
    bank.markMissed(*currentQuestion);
  }
  shown.showExplanation(record);
  if (heard) {
    console.sendFrame();
    heard({*currentQuestion, *chosen, right, taken.count()});
  }
  return TurnResult::goOn;
}

TurnResult questionTurn(TextConsole& console, QuizState& state, QuestionBank& bank) {
  FullScreenTurn shown(console);
  return questionTurn(console, state, bank, shown);
}

}  // namespace zq
