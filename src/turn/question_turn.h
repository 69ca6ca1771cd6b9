#pragma once

#include "bank/question_record.h"
#include "console/text_console.h"
#include "flow/quiz_state.h"

namespace zq {

enum class TurnResult { finish, goOn };

// One question: the pick, the question screen, the player's choice and verdict, the
// explanation. Finishes when every question has been answered or the player quits.
TurnResult questionTurn(TextConsole& console, QuizState& state, QuestionBank& bank);

}  // namespace zq
