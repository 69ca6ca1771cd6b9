// SPDX-License-Identifier: MIT
#include "flow/question_cycle.h"

#include <optional>

#include "bank/load_question_bank.h"
#include "score/score_screen.h"
#include "turn/question_turn.h"

namespace zq {

GateResult nextQuestionGate(TextConsole& console, QuizState& state) {
  state.lastKey = console.readKey();
  if (state.lastKey == "X" || state.lastKey == "x") {
    return GateResult::quit;
  }
  console.clearScreen();
  return GateResult::goOn;
}

QuestionSet runQuestionCycle(TextConsole& console, QuizState& state, const QuestionSet& set,
                             int questionLimit, const std::vector<bool>& keptUntilRight) {
  std::optional<QuestionBank> bank;
  while (nextQuestionGate(console, state) == GateResult::goOn) {
    if (state.bankPhase == 1) {
      loadQuestionBank(bank, state, set, questionLimit);
    }
    if (questionTurn(console, state, *bank) == TurnResult::finish) {
      break;
    }
  }
  scoreScreen(console, state);
  if (!bank) {
    bank.emplace(set, questionLimit);  // nothing asked, so everything kept is still kept
  }
  return bank->missedQuestions(keptUntilRight);
}

}  // namespace zq
