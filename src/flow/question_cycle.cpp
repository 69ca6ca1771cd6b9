// SPDX-License-Identifier: MIT
#include "flow/question_cycle.h"

#include <optional>

#include "bank/load_question_bank.h"
#include "flow/full_screen_presentation.h"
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

QuestionSet runQuestionCycle(TextConsole& console, QuizState& state, Presentation& shown,
                             const QuestionSet& set, int questionLimit,
                             const std::vector<bool>& keptUntilRight,
                             const std::vector<std::size_t>& order, const AnswerKeeper& keep) {
  std::optional<QuestionBank> bank;
  AnswerHeard heard;
  if (keep) {
    heard = [&](const GivenAnswer& answer) { keep(bank->question(answer.question), answer); };
  }
  while (shown.gate(state) == GateResult::goOn) {
    if (state.bankPhase == 1) {
      loadQuestionBank(bank, state, set, questionLimit, order);
    }
    if (questionTurn(console, state, *bank, shown.turn(), heard) == TurnResult::finish) {
      break;
    }
  }
  shown.showScore(state);
  if (!bank) {
    bank.emplace(set, questionLimit);  // nothing asked, so everything kept is still kept
  }
  return bank->missedQuestions(keptUntilRight);
}

QuestionSet runQuestionCycle(TextConsole& console, QuizState& state, const QuestionSet& set,
                             int questionLimit, const std::vector<bool>& keptUntilRight) {
  FullScreenPresentation shown(console);
  return runQuestionCycle(console, state, shown, set, questionLimit, keptUntilRight);
}

}  // namespace zq
