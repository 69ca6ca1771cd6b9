// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "bank/question_bank.h"
#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

// Draws question numbers until one not yet shown comes up, or nothing once the round's questions
// have all been answered (after drawing one number, as the quiz always has). A round with an
// order of its own takes its next question and draws nothing.
std::optional<int> pickQuestion(TextConsole& console, const QuizState& state,
                                const QuestionBank& bank);

}  // namespace zq
