// SPDX-License-Identifier: MIT
#pragma once

#include "bank/question_bank.h"
#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

enum class TurnResult { finish, goOn };

// One question: the pick, the question screen, the player's choice and verdict, the
// explanation. Finishes when the round's questions have all been answered or the player quits.
// A question answered wrongly is marked missed in the bank.
TurnResult questionTurn(TextConsole& console, QuizState& state, QuestionBank& bank);

}  // namespace zq
