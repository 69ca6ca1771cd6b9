// SPDX-License-Identifier: MIT
#include "progress/progress_statistics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zq {
namespace {

// Checks the progress figures computed from a set's schedules, its answer history and its miss
// counts, and the text and day row made from them. Helpers build a small set and an input with an
// empty history at a fixed moment, and each test then replaces just the fields it is about. Times
// are made from a day and an hour in UTC, while the day an answer belongs to comes from a function
// in the input, so time zones and clock changes can be tried without the machine's own settings.
constexpr UtcMillis HOUR = MILLIS_PER_DAY / 24;
constexpr std::int64_t TODAY = 20'000;  // in days from 1970-01-01

// The time `hours` after midnight UTC of the day `daysAgo` days before today.
constexpr UtcMillis at(int daysAgo, double hours) {
  // Hours may be fractions, so at(1, 23.9) is 23:54 yesterday, and a negative daysAgo gives a
  // later day: at(-1, 9) is 09:00 tomorrow.
  return (TODAY - daysAgo) * MILLIS_PER_DAY + static_cast<UtcMillis>(hours * HOUR);
}

constexpr UtcMillis NOW = at(0, 14);

LocalDayOf zone(int offsetHours) {
  // The division rounds towards zero, which gives the right day here because the times used lie
  // far after 1970; before it, a time would land a day late.
  return [offsetHours](UtcMillis time) { return (time + offsetHours * HOUR) / MILLIS_PER_DAY; };
}

// The three lists run in parallel: index i is the same question in each, and an empty card means
// it was never answered.
struct PlayedSet {
  std::vector<FileQuestion> questions;
  std::vector<std::string> keys;
  std::vector<std::optional<CardState>> cards;
};

// Keys count from 1 and indexes from 0, so "k3" belongs to index 2. The cards are moved only after
// the loop, which still needs their number.
PlayedSet setOf(std::vector<std::optional<CardState>> cards) {
  PlayedSet set;
  for (std::size_t i = 1; i <= cards.size(); ++i) {
    set.questions.push_back({"Question " + std::to_string(i) + "?", {"Yes", "No"}, 1, ""});
    set.keys.push_back("k" + std::to_string(i));
  }
  set.cards = std::move(cards);
  return set;
}

StatisticsInput inputFor(const PlayedSet& set) {
  return {set.questions, set.keys, set.cards, {}, {}, NOW, zone(0), true};
}

// The due time and the stability are what the tests vary; the other values follow from them or
// stay fixed.
CardState card(UtcMillis due, double stability) {
  return {stability, 5, due, due - 3 * MILLIS_PER_DAY, 2, 0};
}

TEST(ProgressStatistics, CountsTheSetsSchedules) {
  struct Case {
    const char* name;
    std::vector<std::optional<CardState>> cards;
    int neverAsked;
    int dueNow;
    int learned;
  };
  // Both limits are inclusive: a card due at NOW counts as due and one a millisecond later does
  // not, and a stability of 21 is learned where 20.99 is not. The counts may overlap, as the card
  // of stability 21 that fell due an hour ago is in both.
  const std::vector<Case> cases = {
      {"nothing asked yet", {std::nullopt, std::nullopt}, 2, 0, 0},
      {"due at this moment, and a moment later",
       {card(NOW, 1), card(NOW + 1, 1), std::nullopt},
       1,
       1,
       0},
      {"learned from a stability of 21 days on, due or not",
       {card(NOW - HOUR, 21), card(NOW + HOUR, 40), card(NOW + HOUR, 20.99)},
       0,
       1,
       2},
  };
  for (const Case& c : cases) {
    const PlayedSet set = setOf(c.cards);
    const ProgressCounts counts = countProgress(inputFor(set));
    EXPECT_EQ(counts.questions, static_cast<int>(c.cards.size())) << c.name;
    EXPECT_EQ(counts.neverAsked, c.neverAsked) << c.name;
    EXPECT_EQ(counts.dueNow, c.dueNow) << c.name;
    EXPECT_EQ(counts.learned, c.learned) << c.name;
  }
}

TEST(ProgressStatistics, CountsAnswersByThePlayersDayAndTheDaysPlayedInARow) {
  struct Case {
    const char* name;
    LocalDayOf localDay;  // in the player's time zone
    UtcMillis now;
    std::vector<AnswerMark> answers;
    // Days are counted back from the player's own day at `now`, not from TODAY. Five hours west,
    // 03:00 UTC is still 22:00 the evening before, so answers from 17:30 and 21:00 that evening
    // both fall under 0.
    std::map<int, int> byDaysAgo;  // the days with answers
    int right;
    int daysInARow;
    bool playedToday;
    bool fillsTheDays;
  };
  const auto right = [](UtcMillis time) { return AnswerMark{"k1", time, true}; };
  const auto wrong = [](UtcMillis time) { return AnswerMark{"k2", time, false}; };
  std::vector<AnswerMark> everyDay;
  for (int daysAgo = 0; daysAgo < STATISTICS_DAYS; ++daysAgo) {
    everyDay.push_back(right(at(daysAgo, 9)));
  }
  // In the case with the clocks put back, local day numbers run backwards: the answer at 23:25
  // hundredths, 23:15 UTC, is 00:15 on day TODAY + 1, yet `now`, 23:45 UTC, is on day TODAY. An
  // answer can so carry a later day than today without lying in the future, and it must count as
  // today's.
  const std::vector<Case> cases = {
      {"an empty history", zone(0), NOW, {}, {}, 0, 0, false, false},
      {"today and yesterday, then a day missed",
       zone(0),
       NOW,
       {right(at(4, 10)), wrong(at(3, 10)), right(at(1, 23.9)), right(at(0, 0)), wrong(at(0, 13))},
       {{4, 1}, {3, 1}, {1, 1}, {0, 2}},
       3,
       2,
       true,
       false},
      {"nothing yet today: the row counts from yesterday",
       zone(0),
       NOW,
       {right(at(2, 8)), right(at(1, 8))},
       {{2, 1}, {1, 1}},
       2,
       2,
       false,
       false},
      {"nothing today or yesterday: no row",
       zone(0),
       NOW,
       {right(at(2, 8))},
       {{2, 1}},
       1,
       0,
       false,
       false},
      // 22:30 UTC is 00:30 the next day two hours east, and 17:30 the same day five hours west.
      {"after midnight two hours east of UTC",
       zone(2),
       at(1, 23),
       {right(at(1, 21.5)), wrong(at(1, 22.5))},
       {{1, 1}, {0, 1}},
       1,
       2,
       true,
       false},
      {"before midnight five hours west of UTC",
       zone(-5),
       at(0, 3),
       {wrong(at(1, 22.5)), right(at(0, 2))},
       {{0, 2}},
       1,
       1,
       true,
       false},
      {"thirty days: only those shown, and the row may go on before them", zone(0), NOW,
       [&] {
         auto answers = everyDay;
         // One more day in the row, just outside the window: it adds nothing to the counts, and
         // the row stays at STATISTICS_DAYS with the flag set to tell that it may be longer.
         answers.push_back(right(at(STATISTICS_DAYS, 9)));
         return answers;
       }(),
       [] {
         std::map<int, int> days;
         for (int daysAgo = 0; daysAgo < STATISTICS_DAYS; ++daysAgo) {
           days[daysAgo] = 1;
         }
         return days;
       }(),
       STATISTICS_DAYS, STATISTICS_DAYS, true, true},
      {"clocks put back an hour at midnight: the hour before is today too",
       [](UtcMillis time) { return zone(time < at(0, 23.5) ? 1 : 0)(time); },
       at(0, 23.75),
       {right(at(0, 23.25)), right(at(0, 23.6))},
       {{0, 2}},
       2,
       1,
       true,
       false},
      {"answers to other questions, and any after now, are left out",
       zone(0),
       NOW,
       {{"elsewhere", at(0, 1), true}, right(NOW + 1), right(at(-1, 9)), wrong(at(0, 2))},
       {{0, 1}},
       0,
       1,
       true,
       false},
  };
  for (const Case& c : cases) {
    // Two questions give the keys k1 and k2 that the answers use. Neither has a card, so the
    // figures checked here have to come from the answers alone.
    const PlayedSet set = setOf({std::nullopt, std::nullopt});
    StatisticsInput input = inputFor(set);
    input.answers = c.answers;
    input.now = c.now;
    input.localDay = c.localDay;
    const ProgressCounts counts = countProgress(input);
    std::array<int, STATISTICS_DAYS> byDay{};
    int answers = 0;
    for (const auto& [daysAgo, count] : c.byDaysAgo) {
      // The array runs from the oldest day to today, so 0 days ago goes to the last place and
      // STATISTICS_DAYS - 1 days ago to the first.
      byDay[static_cast<std::size_t>(STATISTICS_DAYS - 1 - daysAgo)] = count;
      answers += count;
    }
    EXPECT_EQ(counts.answersByDay, byDay) << c.name;
    EXPECT_EQ(counts.recentAnswers, answers) << c.name;
    EXPECT_EQ(counts.recentRight, c.right) << c.name;
    EXPECT_EQ(counts.daysInARow, c.daysInARow) << c.name;
    EXPECT_EQ(counts.playedToday, c.playedToday) << c.name;
    EXPECT_EQ(counts.rowFillsTheDays, c.fillsTheDays) << c.name;
  }
}

TEST(ProgressStatistics, TheFiveMostMissedOfTheSetTiesInTheSetsOrder) {
  PlayedSet set = setOf(std::vector<std::optional<CardState>>(8));
  // Indexes 1 and 6 now share a key, and its 9 misses must be listed once, at index 1. Of the
  // rest, four questions tie at 4 and come in index order whatever the order of the misses, which
  // leaves no place for k4 with 1.
  set.keys[6] = "k2";  // the same question twice in the set
  StatisticsInput input = inputFor(set);
  const std::vector<MissCount> misses = {{"k3", 4}, {"k2", 9}, {"k8", 4}, {"elsewhere", 50},
                                         {"k5", 0}, {"k1", 4}, {"k4", 1}, {"k6", 4},
                                         {"k7", 20}};  // k7's question is not in the set
  input.misses = misses;
  std::vector<std::pair<std::size_t, long long>> shown;
  for (const MissedQuestion& missed : countProgress(input).mostMissed) {
    shown.emplace_back(missed.index, missed.wrongAnswers);
  }
  const std::vector<std::pair<std::size_t, long long>> expected = {
      {1, 9}, {0, 4}, {2, 4}, {5, 4}, {7, 4}};
  EXPECT_EQ(shown, expected);
}

TEST(ProgressStatistics, TheDayRowIsScaledToTheBusiestDayAndShowsEveryDayPlayed) {
  struct Case {
    const char* name;
    std::map<int, int> answersOnDay;  // index, oldest first
    std::string blocks;
    std::string digits;
  };
  const std::string blank(STATISTICS_DAYS, ' ');
  const std::string zeros(STATISTICS_DAYS, '0');
  // A block character takes three bytes in UTF-8 but one column, so the text's size is divided by
  // 3 to find how many blanks it replaces; a lone digit replaces one. The position is a byte
  // offset, which equals the column only while the row before it is plain ASCII.
  const auto with = [](std::string row, std::size_t at, std::string_view text) {
    return row.replace(at, text.size() == 1 ? 1 : text.size() / 3, text);
  };
  // The expected levels are each day's share of the busiest day, rounded up to 8 blocks or 9
  // digits. With 100 as the busiest, 50 gives 4 blocks and, from 4.5, the digit 5, while 1 gives
  // 0.08 and still shows as the lowest block. Rounding down would make that day look unplayed.
  const std::vector<Case> cases = {
      {"no answers", {}, blank, zeros},
      {"one day", {{29, 3}}, with(blank, 29, "█"), with(zeros, 29, "9")},
      {"one answer beside a hundred still shows",
       {{0, 1}, {14, 50}, {29, 100}},
       "▁" + std::string(13, ' ') + "▄" + std::string(14, ' ') + "█",
       "1" + std::string(13, '0') + "5" + std::string(14, '0') + "9"},
      {"every level",
       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}},
       "▁▂▃▄▅▆▇█" + std::string(22, ' '),
       "23456789" + std::string(22, '0')},
  };
  for (const Case& c : cases) {
    std::array<int, STATISTICS_DAYS> days{};
    for (const auto& [day, answers] : c.answersOnDay) {
      days[static_cast<std::size_t>(day)] = answers;
    }
    EXPECT_EQ(dayRow(days, true), c.blocks) << c.name;
    EXPECT_EQ(dayRow(days, false), c.digits) << c.name;
  }
}

TEST(ProgressStatistics, TheWholeTextFitsEightyColumns) {
  // Cards 1 and 4 are due, card 1 alone is learned, and two questions were never asked.
  PlayedSet set = setOf({card(NOW - HOUR, 30), card(NOW + MILLIS_PER_DAY, 2), std::nullopt,
                         card(NOW - MILLIS_PER_DAY, 5), std::nullopt});
  set.questions[0].question = "Where did Louis Bl\x82riot land in 1909?";
  // Long enough to be cut: six columns for the count and 74 for the text with its dots fill
  // exactly 80.
  set.questions[3].question =
      "Which of these aircraft, flown by a crew of two across an ocean for the first time "
      "without a stop, took off from a meadow and came down in a bog after about sixteen hours?";
  StatisticsInput input = inputFor(set);
  // One answer three days ago, two yesterday and five today. Five of the eight are right, 62.5%,
  // shown as 63, and the empty day before yesterday ends the row at 2. Against the busiest day's
  // 5, the blocks are 2, 4 and 8 high.
  const std::vector<AnswerMark> answers = {{"k1", at(3, 9), false},  {"k1", at(1, 9), true},
                                           {"k4", at(1, 10), false}, {"k2", at(0, 9), true},
                                           {"k4", at(0, 9), false},  {"k1", at(0, 10), true},
                                           {"k4", at(0, 11), true},  {"k2", at(0, 12), true}};
  // Miss counts are an input of their own, so k4 shows 12 although the answers above hold only two
  // wrong ones for it.
  const std::vector<MissCount> misses = {{"k4", 12}, {"k1", 3}};
  input.answers = answers;
  input.misses = misses;
  EXPECT_EQ(progressStatistics(input),
            "Progress with the questions in play\n"
            "\n"
            "Questions in the set:                        5\n"
            "Never asked:                                 2\n"
            "Due now:                                     2\n"
            "Learned (stable for 21 days or more):        1\n"
            "Answers in the last 30 days:                 8, 63% right\n"
            "Days played in a row:                        2, up to today\n"
            "\n"
            "Missed most (times wrong):\n"
            "  12  Which of these aircraft, flown by a crew of two across an ocean for the...\n"
            "   3  Where did Louis Blériot land in 1909?\n"
            "\n"
            "Answers a day over the last 30 days, today last (busiest day: 5):\n"
            "  |                          ▂ ▄█|\n");
}

}  // namespace
}  // namespace zq
