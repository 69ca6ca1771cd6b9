// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bank/question_bank.h"
#include "bank/question_file.h"
#include "state/quiz_state.h"

namespace zq {

// Builds the bank from the set in play, once, and marks it loaded in the quiz state. The round
// asks the questions of `order` (by index in the set) in their order, or at random without one.
void loadQuestionBank(std::optional<QuestionBank>& bank, QuizState& state, const QuestionSet& set,
                      int questionLimit, const std::vector<std::size_t>& order = {});

// A text as a 240-character field: filled with spaces, or cut to its first 240 characters.
FieldText fieldText(std::string_view text);

}  // namespace zq
