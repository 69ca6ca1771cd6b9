// SPDX-License-Identifier: MIT
#pragma once

#include "bank/question_file.h"
#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

enum class GateResult { quit, goOn };

// The wait between screens: X or x quits, any other key clears the screen and goes on.
GateResult nextQuestionGate(TextConsole& console, QuizState& state);

// Runs the set's questions until the player quits or the round's are all answered, then the
// score screen. Returns the questions answered wrongly.
QuestionSet runQuestionCycle(TextConsole& console, QuizState& state, const QuestionSet& set,
                             int questionLimit);

}  // namespace zq
