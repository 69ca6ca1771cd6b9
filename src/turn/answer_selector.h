// SPDX-License-Identifier: MIT
#pragma once

#include "bank/question_record.h"
#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

enum class SelectorResult { right, wrong, quit };

// Lets the player move the highlight bar and confirm an option, then reveals the correct one,
// counts the answer and gives the verdict with its tone, which it also returns. X or x quits
// without counting.
SelectorResult answerSelector(TextConsole& console, QuizState& state, const QuestionRecord& record,
                              int optionColumn);

}  // namespace zq
