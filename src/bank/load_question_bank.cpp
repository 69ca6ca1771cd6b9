// SPDX-License-Identifier: MIT
#include "bank/load_question_bank.h"

#include <algorithm>

namespace zq {

FieldText fieldText(std::string_view text) {
  FieldText field;
  field.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
  return field;
}

void loadQuestionBank(std::optional<QuestionBank>& bank, QuizState& state, const QuestionSet& set,
                      int questionLimit, const std::vector<std::size_t>& order) {
  bank.emplace(set, questionLimit, order);
  state.bankPhase = 2;
}

}  // namespace zq
