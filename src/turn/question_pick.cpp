#include "turn/question_pick.h"

#include <cmath>

namespace zq {

std::optional<int> pickQuestion(TextConsole& console, const QuizState& state,
                                const QuestionBank& bank) {
  for (;;) {
    const float draw = console.nextRandom() * static_cast<float>(QUESTION_COUNT);
    const int number = static_cast<int>(std::floor(draw)) + 1;
    if (state.askedCount == QUESTION_COUNT) {
      return std::nullopt;
    }
    if (bank.record(number).asked == 0) {
      return number;
    }
  }
}

}  // namespace zq
