#pragma once

#include <optional>
#include <span>

#include "bank/built_in_bank.h"
#include "bank/question_record.h"
#include "flow/quiz_state.h"

namespace zq {

// Builds the bank from the built-in questions, once, and marks it loaded in the quiz state.
void loadQuestionBank(std::optional<QuestionBank>& bank, QuizState& state);

// The same from any list of entries; the built-in bank is one such list.
void fillQuestionBank(QuestionBank& bank, std::span<const BuiltInQuestion, QUESTION_COUNT> entries);

// A text as a 240-character field: filled with spaces, or cut to its first 240 characters.
FieldText fieldText(std::string_view text);

}  // namespace zq
