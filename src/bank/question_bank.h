// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "bank/question_file.h"
#include "bank/question_record.h"

namespace zq {

// The questions of one game, numbered from 1: the set in play, which of its questions have been
// asked and how they were answered. A round asks at most `questionLimit` of them: at random, or
// those of `order` (by index in the set) in their order.
class QuestionBank {
 public:
  explicit QuestionBank(QuestionSet set, int questionLimit = std::numeric_limits<int>::max(),
                        std::vector<std::size_t> order = {});

  int count() const { return static_cast<int>(set_.questions.size()); }
  // How many questions the round asks before it ends.
  int roundLength() const { return roundLength_; }

  // The question as its screen shows it: texts laid out for the rows, options labelled.
  QuestionRecord record(int number) const;
  // The question as the set holds it.
  const FileQuestion& question(int number) const { return set_.questions[index(number)]; }
  bool hasOrder() const { return !order_.empty(); }
  // In a round with an order, the number of its question after `answered` answers; nothing once
  // they have all been answered.
  std::optional<int> inOrder(int answered) const;

  bool asked(int number) const { return asked_[index(number)]; }
  void markAsked(int number) { asked_[index(number)] = true; }
  void markMissed(int number) { missed_[index(number)] = true; }
  void markRight(int number) { right_[index(number)] = true; }

  // The questions answered wrongly, in the set's order, titled as a set to play again; with
  // them those of `keptUntilRight` (by index in the set) that were not answered right.
  QuestionSet missedQuestions(const std::vector<bool>& keptUntilRight = {}) const;

 private:
  static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }

  QuestionSet set_;
  std::vector<std::size_t> order_;
  int roundLength_;
  std::vector<bool> asked_;
  std::vector<bool> missed_;
  std::vector<bool> right_;
};

// Whether the title is one that missedQuestions gives.
bool isMissedSetTitle(std::string_view title);

}  // namespace zq
