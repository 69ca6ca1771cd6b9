// SPDX-License-Identifier: MIT
#include "support/memory_progress_store.h"

#include <algorithm>

namespace zq::testing {

// Answers asked of it come from two containers that recording fills together: a list of answers in
// order of arrival and a map with the latest card of each question key. The card and the schedule
// are read from the map, while marks and miss counts are worked out from the list on each call.
std::optional<CardState> MemoryProgressStore::card(const std::string& questionKey) {
  const auto found = cards_.find(questionKey);
  if (found == cards_.end()) {
    return std::nullopt;
  }
  return found->second;
}

std::vector<ScheduledQuestion> MemoryProgressStore::schedule() {
  std::vector<ScheduledQuestion> scheduled;
  for (const auto& [key, card] : cards_) {
    scheduled.push_back({key, card});
  }
  return scheduled;
}

bool MemoryProgressStore::record(const KeptAnswer& answer, const CardState& after) {
  // Refusing before either container changes keeps the answers and the cards in step.
  if (failing_) {
    return false;
  }
  answers_.push_back(answer);
  // Replaces an earlier card, so a question answered twice has two answers but one card.
  cards_[answer.questionKey] = after;
  return true;
}

std::vector<AnswerMark> MemoryProgressStore::answersSince(UtcMillis since) {
  std::vector<AnswerMark> marks;
  for (const KeptAnswer& answer : answers_) {
    if (answer.answeredAt >= since) {
      marks.push_back({answer.questionKey, answer.answeredAt, answer.right});
    }
  }
  // Stable, so answers given in the same millisecond stay in order of arrival.
  std::stable_sort(marks.begin(), marks.end(), [](const AnswerMark& a, const AnswerMark& b) {
    return a.answeredAt < b.answeredAt;
  });
  return marks;
}

std::vector<MissCount> MemoryProgressStore::missCounts() {
  std::map<std::string, long long> counts;
  for (const KeptAnswer& answer : answers_) {
    if (!answer.right) {
      ++counts[answer.questionKey];
    }
  }
  std::vector<MissCount> misses;
  for (const auto& [key, count] : counts) {
    misses.push_back({key, count});
  }
  // Most missed first, as the SQLite store gives them.
  std::stable_sort(misses.begin(), misses.end(), [](const MissCount& a, const MissCount& b) {
    return a.wrongAnswers > b.wrongAnswers;
  });
  return misses;
}

}  // namespace zq::testing
