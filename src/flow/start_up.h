#pragma once

#include "console/text_console.h"
#include "flow/quiz_state.h"

namespace zq {

// The whole run: start-up, the opening screens, the question cycle and the score screen.
void runQuiz(TextConsole& console, QuizState& state);

}  // namespace zq
