#include "flow/question_cycle.h"

namespace zq {

GateResult nextQuestionGate(TextConsole& console, QuizState& state) {
  state.lastKey = console.readKey();
  if (state.lastKey == "X" || state.lastKey == "x") {
    return GateResult::quit;
  }
  console.clearScreen();
  return GateResult::goOn;
}

void runQuestionCycle(TextConsole& console, QuizState& state) {
  while (nextQuestionGate(console, state) == GateResult::goOn) {
  }
}

}  // namespace zq
