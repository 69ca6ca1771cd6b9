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

}  // namespace zq::e2e
