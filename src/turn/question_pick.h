#pragma once

#include <optional>

#include "bank/question_record.h"
#include "console/text_console.h"
#include "flow/quiz_state.h"

namespace zq {

// Draws question numbers until one not yet shown comes up, or nothing once every question has
// been answered (after drawing one number, as the quiz always has).
std::optional<int> pickQuestion(TextConsole& console, const QuizState& state,
                                const QuestionBank& bank);

}  // namespace zq
