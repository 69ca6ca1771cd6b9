// SPDX-License-Identifier: MIT
#include "review_choice.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bank/question_set.h"
#include "progress/question_key.h"
#include "progress/review_round.h"
#include "timing.h"

namespace zq::bench {
namespace {

constexpr int QUESTIONS = 100'000;
constexpr int RUNS = 7;
constexpr UtcMillis NOW = 1'800'000'000'000;

std::vector<FileQuestion> questions() {
  std::vector<FileQuestion> set;
  set.reserve(QUESTIONS);
  for (int i = 0; i < QUESTIONS; ++i) {
    set.push_back(
        {"Louis Bl\x82riot first flew across the English Channel in 1909. Where did he "
         "land? (" +
             std::to_string(i + 1) + ")",
         {"Calais", "Dover", "Brighton"},
         2,
         "His Bl\x82riot XI took about 37 minutes from near Calais."});
  }
  return set;
}

// Every question answered before, every other one due: due times spread over the month before
// and after now, stabilities from a day to four months.
std::vector<ScheduledQuestion> scheduleOf(const std::vector<FileQuestion>& set) {
  std::vector<ScheduledQuestion> schedule;
  schedule.reserve(set.size());
  for (std::size_t i = 0; i < set.size(); ++i) {
    const auto days = static_cast<UtcMillis>(1 + (i * 7919) % 30);
    const UtcMillis due = NOW + (i % 2 == 0 ? -days : days) * MILLIS_PER_DAY;
    const double stability = 1 + static_cast<double>((i * 104'729) % 120);
    const UtcMillis reviewed = due - static_cast<UtcMillis>(stability * MILLIS_PER_DAY);
    schedule.push_back({questionKeyOf(set[i]), {stability, 5, due, reviewed, 3, 0}});
  }
  // The store gives them in its own order, not the set's.
  std::reverse(schedule.begin(), schedule.end());
  return schedule;
}

}  // namespace

ReviewChoiceTimes timeReviewChoice() {
  const std::vector<FileQuestion> set = questions();
  const std::vector<ScheduledQuestion> schedule = scheduleOf(set);
  std::vector<double> whole;
  std::vector<double> keysAlone;
  std::size_t asked = 0;
  for (int run = 0; run < RUNS; ++run) {
    const Clock::time_point start = Clock::now();
    const std::vector<std::string> keys = questionKeysOf(set);
    keysAlone.push_back(millisecondsSince(start));
    const ReviewRound round = chooseReviewRound(cardsOf(keys, schedule), NOW, std::nullopt, 1);
    whole.push_back(millisecondsSince(start));
    asked = round.questions.size();
  }
  return {percentile(whole, 0.5), percentile(keysAlone, 0.5), asked};
}

}  // namespace zq::bench
