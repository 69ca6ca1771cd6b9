// SPDX-License-Identifier: MIT
#include "bank/question_bank.h"

#include <algorithm>

#include "bank/load_question_bank.h"
#include "bank/row_layout.h"

namespace zq {

QuestionBank::QuestionBank(QuestionSet set, int questionLimit, std::vector<std::size_t> order)
    : set_(std::move(set)),
      order_(std::move(order)),
      roundLength_(
          std::min(questionLimit, order_.empty() ? count() : static_cast<int>(order_.size()))),
      asked_(set_.questions.size()),
      missed_(set_.questions.size()),
      right_(set_.questions.size()) {}

QuestionRecord QuestionBank::record(int number) const {
  const FileQuestion& question = set_.questions[index(number)];
  QuestionRecord record;
  record.questionText = fieldText(layOutForRows(question.question).view());
  record.optionCount = static_cast<std::int16_t>(question.options.size());
  for (std::size_t j = 1; j <= question.options.size(); ++j) {
    record.options[j] = OptionText::labelled(static_cast<int>(j), question.options[j - 1]);
  }
  record.correctOption = static_cast<std::int16_t>(question.correctOption);
  record.explanation = fieldText(layOutForRows(question.explanation).view());
  for (std::size_t j = 1; j <= std::min(question.feedback.size(), question.options.size()); ++j) {
    record.feedback[j] = FeedbackText::of(question.feedback[j - 1]);
  }
  return record;
}

std::optional<int> QuestionBank::inOrder(int answered) const {
  if (answered >= roundLength_) {
    return std::nullopt;
  }
  return static_cast<int>(order_[static_cast<std::size_t>(answered)]) + 1;
}

namespace {

constexpr std::string_view MISSED = "Missed: ";
constexpr std::size_t TITLE_LENGTH = 80;  // one row

// A set played again keeps its one "Missed: ".
std::string missedTitle(const std::string& title) {
  std::string missed = title.starts_with(MISSED) ? title : std::string(MISSED) + title;
  missed.resize(std::min(missed.size(), TITLE_LENGTH));
  missed.erase(missed.find_last_not_of(' ') + 1);
  return missed;
}

}  // namespace

bool isMissedSetTitle(std::string_view title) {
  return title.starts_with(MISSED) || title == MISSED.substr(0, MISSED.size() - 1);
}

QuestionSet QuestionBank::missedQuestions(const std::vector<bool>& keptUntilRight) const {
  QuestionSet missed;
  missed.title = missedTitle(set_.title);
  for (std::size_t i = 0; i < set_.questions.size(); ++i) {
    const bool kept = i < keptUntilRight.size() && keptUntilRight[i] && !right_[i];
    if (missed_[i] || kept) {
      missed.questions.push_back(set_.questions[i]);
    }
  }
  return missed;
}

}  // namespace zq
