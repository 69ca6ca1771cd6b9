// SPDX-License-Identifier: MIT
#pragma once

#include "console/text_console.h"
#include "turn/turn_presentation.h"

namespace zq {

// A question on the full screen: the question screen, the selector's bar and its reveal.
class FullScreenTurn final : public TurnPresentation {
 public:
  explicit FullScreenTurn(TextConsole& console) : console_(console) {}

  void showQuestion(QuizState& state, const QuestionRecord& record, int roundLength) override;
  std::optional<int> chosenOption(QuizState& state, const QuestionRecord& record) override;
  void showVerdict(QuizState& state, const QuestionRecord& record, int chosen, bool right) override;
  void showExplanation(const QuestionRecord& record) override;

 private:
  TextConsole& console_;
  int optionColumn_ = 0;  // of the question on the screen
};

}  // namespace zq
