#include "bank/load_question_bank.h"

#include <algorithm>

namespace zq {

FieldText fieldText(std::string_view text) {
  FieldText field;
  field.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
  return field;
}

void fillQuestionBank(QuestionBank& bank,
                      std::span<const BuiltInQuestion, QUESTION_COUNT> entries) {
  for (int number = 1; number <= QUESTION_COUNT; ++number) {
    const BuiltInQuestion& entry = entries[static_cast<std::size_t>(number - 1)];
    QuestionRecord& record = bank.record(number);
    record.questionText = fieldText(entry.questionText);
    record.optionCount = entry.optionCount;
    for (int j = 1; j <= entry.optionCount; ++j) {
      record.options[static_cast<std::size_t>(j)] =
          OptionText::labelled(j, entry.options[static_cast<std::size_t>(j - 1)]);
    }
    record.correctOption = entry.correctOption;
    record.explanation = fieldText(entry.explanation);
  }
}

void loadQuestionBank(std::optional<QuestionBank>& bank, QuizState& state) {
  fillQuestionBank(bank.emplace(), BUILT_IN_BANK);
  state.bankPhase = 2;
}

}  // namespace zq
