#include "e2e/quiz_driver.h"

namespace zq::e2e {

bool throughOpening(PtySession& quiz, std::string_view colourAnswer) {
  if (!quiz.waitForText(11, "Do you have a colour monitor? >>")) {
    return false;
  }
  quiz.send(colourAnswer);
  quiz.send(" ");
  return quiz.waitForText(23, "...and, for programming advice");
}

bool questionAwaitsAnswer(const PtySession& quiz) {
  for (int column = 1; column < 80; ++column) {
    if (quiz.cell(11, column).character == U'\u2502') {
      return quiz.cell(11, column + 1).background != 16 && quiz.rowText(17).empty() &&
             quiz.rowText(19).empty();
    }
  }
  return false;
}

}  // namespace zq::e2e
