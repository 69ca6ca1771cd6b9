// SPDX-License-Identifier: MIT
#pragma once

#include "bank/question_bank.h"
#include "console/text_console.h"
#include "state/quiz_state.h"
#include "turn/given_answer.h"
#include "turn/turn_presentation.h"

namespace zq {

enum class TurnResult { finish, goOn };

// One question: the pick, the question shown, the player's choice, its verdict and the
// explanation. Finishes when the round's questions have all been answered or the player quits.
// A question answered wrongly is marked missed in the bank. The console gives the random
// numbers and the time; the presentation shows the question and asks for the answer. The answer
// goes to `heard` once everything it brings is shown, so that keeping it never holds up a frame.
TurnResult questionTurn(TextConsole& console, QuizState& state, QuestionBank& bank,
                        TurnPresentation& shown, const AnswerHeard& heard = {});

// The same on the full screen.
TurnResult questionTurn(TextConsole& console, QuizState& state, QuestionBank& bank);

}  // namespace zq
