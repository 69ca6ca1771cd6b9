// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bank/question_set.h"
#include "progress/card_state.h"
#include "progress/progress_store.h"

namespace zq {

inline constexpr int STATISTICS_DAYS = 30;
inline constexpr double LEARNED_STABILITY_DAYS = 21;
inline constexpr std::size_t MOST_MISSED_SHOWN = 5;

// The player's local day of a time, as a count of days from any fixed day: the caller knows the
// time zone, the statistics never look it up.
using LocalDayOf = std::function<std::int64_t(UtcMillis)>;

struct StatisticsInput {
  std::span<const FileQuestion> questions{};  // the set in play
  std::span<const std::string> keys{};        // questionKeyOf each question, in the set's order
  std::span<const std::optional<CardState>> cards{};  // cardsOf(keys, the store's schedule)
  std::span<const AnswerMark> answers{};  // those of the last STATISTICS_DAYS days, or more
  std::span<const MissCount> misses{};
  UtcMillis now = 0;
  LocalDayOf localDay{};
  bool unicode = false;  // the output takes UTF-8
};

struct MissedQuestion {
  std::size_t index = 0;  // in the set
  long long wrongAnswers = 0;
};

// What the statistics say, counted over the set in play: answers to other questions are left
// out. Days are the player's local days, the last of them today.
struct ProgressCounts {
  int questions = 0;
  int neverAsked = 0;
  int dueNow = 0;
  int learned = 0;
  std::array<int, STATISTICS_DAYS> answersByDay{};  // oldest first, today last
  int recentAnswers = 0;
  int recentRight = 0;
  // Days with answers in a row, back from today, or from yesterday when there is none today.
  int daysInARow = 0;
  bool playedToday = false;
  bool rowFillsTheDays = false;  // it reaches the first of the days counted, and may go on
  std::vector<MissedQuestion> mostMissed{};  // at most MOST_MISSED_SHOWN, the most missed first
};

ProgressCounts countProgress(const StatisticsInput& input);

// The answers of each day as one character a day, scaled to the busiest: a block from U+2581 to
// U+2588 in UTF-8, else a digit from 1 to 9; a day without answers is a space or 0.
std::string dayRow(std::span<const int, STATISTICS_DAYS> answersByDay, bool unicode);

// The text that --stats prints: lines of at most 80 columns, each ending in a line break.
std::string progressStatistics(const StatisticsInput& input);

}  // namespace zq
