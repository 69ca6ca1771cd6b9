#pragma once

#include "console/text_console.h"
#include "flow/quiz_state.h"

namespace zq {

enum class GateResult { quit, goOn };

// The wait between screens: X or x quits, any other key clears the screen and goes on.
GateResult nextQuestionGate(TextConsole& console, QuizState& state);

// Runs the questions until the player quits or all are answered, then the score screen.
void runQuestionCycle(TextConsole& console, QuizState& state);

}  // namespace zq
