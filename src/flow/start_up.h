// SPDX-License-Identifier: MIT
#pragma once

#include "bank/question_file.h"
#include "console/text_console.h"
#include "flow/game.h"
#include "state/quiz_state.h"

namespace zq {

// The whole run: start-up, the opening screens, the question cycle and the score screen.
// Returns the questions answered wrongly.
QuestionSet runQuiz(TextConsole& console, QuizState& state, const Game& game);

}  // namespace zq
