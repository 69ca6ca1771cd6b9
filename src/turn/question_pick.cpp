// SPDX-License-Identifier: MIT
#include "turn/question_pick.h"

#include <cmath>

namespace zq {

std::optional<int> pickQuestion(TextConsole& console, const QuizState& state,
                                const QuestionBank& bank) {
  if (bank.hasOrder()) {
    return bank.inOrder(state.askedCount);
  }
  for (;;) {
    // Below 2^24 questions no product of a draw and the count rounds up to the count.
    const float draw = console.nextRandom() * static_cast<float>(bank.count());
    const int number = static_cast<int>(std::floor(draw)) + 1;
    if (state.askedCount >= bank.roundLength()) {
      return std::nullopt;
    }
    if (!bank.asked(number)) {
      return number;
    }
  }
}

}  // namespace zq
