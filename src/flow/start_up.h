// SPDX-License-Identifier: MIT
#pragma once

#include "bank/question_file.h"
#include "console/text_console.h"
#include "flow/game.h"
#include "flow/presentation.h"
#include "state/quiz_state.h"

namespace zq {

// The whole run: start-up, the opening, the question cycle and the score, as the presentation
// shows them; the console gives the clock, the random numbers and the tones. Returns the
// questions answered wrongly.
QuestionSet runQuiz(TextConsole& console, QuizState& state, const Game& game, Presentation& shown);

// The same on the full screen.
QuestionSet runQuiz(TextConsole& console, QuizState& state, const Game& game);

}  // namespace zq
