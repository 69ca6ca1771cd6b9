// SPDX-License-Identifier: MIT
#include "progress/fsrs_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace zq {
namespace {

constexpr UtcMillis MAXIMUM_INTERVAL = 36'500 * MILLIS_PER_DAY;
constexpr UtcMillis MINUTE = 60'000;

// The table tools/fsrs_reference.mjs wrote with ts-fsrs: each history is replayed from a question
// never answered, and every state and retrievability compared.
TEST(FsrsScheduler, SchedulesEveryReferenceHistoryAsTsFsrsDoes) {
  std::ifstream table(FSRS_REFERENCE);
  ASSERT_TRUE(table) << FSRS_REFERENCE;
  std::string history;
  std::optional<CardState> card;
  int answers = 0;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    std::string where = history;
    where.append(": ").append(line);
    if (kind == "history") {
      history = line;
      card.reset();
    } else if (kind == "answer") {
      UtcMillis now = 0;
      int rating = 0;
      CardState expected;
      fields >> now >> rating >> expected.stability >> expected.difficulty >> expected.due >>
          expected.reps >> expected.lapses;
      ASSERT_TRUE(fields && rating >= 1 && rating <= 4) << where;
      card = scheduleAnswer(card, static_cast<Rating>(rating), now);
      EXPECT_NEAR(card->stability, expected.stability, 1e-6 * expected.stability) << where;
      EXPECT_NEAR(card->difficulty, expected.difficulty, 1e-6 * expected.difficulty) << where;
      // ts-fsrs lets Good and Easy pass its own maximum interval by a day or two.
      EXPECT_EQ(card->due, std::min(expected.due, now + MAXIMUM_INTERVAL)) << where;
      EXPECT_EQ(card->lastReview, now) << where;
      EXPECT_EQ(card->reps, expected.reps) << where;
      EXPECT_EQ(card->lapses, expected.lapses) << where;
      ++answers;
    } else if (kind == "recall") {
      UtcMillis at = 0;
      double expected = 0;
      fields >> at >> expected;
      ASSERT_TRUE(fields && card) << where;
      EXPECT_NEAR(retrievability(*card, at), expected, 1e-6) << where;
    } else {
      ASSERT_TRUE(kind.empty() || kind.starts_with("#")) << where;
    }
  }
  EXPECT_GT(answers, 0) << "no answer in " << FSRS_REFERENCE;
}

TEST(FsrsScheduler, HoldsToTheMaximumIntervalForEveryRightAnswer) {
  CardState settled = scheduleAnswer(std::nullopt, Rating::easy, 0);
  settled.stability = 36'500;
  const UtcMillis now = 30'000 * MILLIS_PER_DAY;
  for (Rating rating : {Rating::hard, Rating::good, Rating::easy}) {
    EXPECT_EQ(scheduleAnswer(settled, rating, now).due, now + MAXIMUM_INTERVAL)
        << static_cast<int>(rating);
  }
}

// The clock set back: an answer dated before the last one is a same-day repeat, still due a day
// or more after it is given, and the memory is as fresh as it was.
TEST(FsrsScheduler, TakesAnAnswerDatedBeforeTheLastOneAsTheSameDay) {
  const UtcMillis start = 20'000 * MILLIS_PER_DAY + 540 * MINUTE;
  const CardState card = scheduleAnswer(scheduleAnswer(std::nullopt, Rating::good, start),
                                        Rating::good, start + 10 * MILLIS_PER_DAY);
  const UtcMillis earlier = card.lastReview - 3 * MILLIS_PER_DAY;
  for (Rating rating : {Rating::again, Rating::good}) {
    const CardState sameDay = scheduleAnswer(card, rating, card.lastReview);
    const CardState setBack = scheduleAnswer(card, rating, earlier);
    EXPECT_EQ(setBack.stability, sameDay.stability);
    EXPECT_EQ(setBack.difficulty, sameDay.difficulty);
    EXPECT_EQ(setBack.due - earlier, sameDay.due - card.lastReview);
    EXPECT_GE(setBack.due - earlier, MILLIS_PER_DAY);
  }
  EXPECT_EQ(retrievability(card, earlier), 1.0);
}

// An answer's day turns at UTC midnight, before 1970 too; the chance of remembering falls after
// each whole day since the answer.
TEST(FsrsScheduler, CountsAnAnswersDaysFromUtcMidnightAndTheChanceInWholeDays) {
  for (UtcMillis midnight : {UtcMillis{0}, 20'000 * MILLIS_PER_DAY, -3 * MILLIS_PER_DAY}) {
    const CardState card = scheduleAnswer(std::nullopt, Rating::good, midnight - MINUTE);
    EXPECT_EQ(scheduleAnswer(card, Rating::good, midnight - 1).stability, card.stability)
        << midnight;
    EXPECT_GT(scheduleAnswer(card, Rating::good, midnight + MINUTE).stability, card.stability)
        << midnight;
    EXPECT_EQ(retrievability(card, card.lastReview + MILLIS_PER_DAY - 1), 1.0) << midnight;
    EXPECT_LT(retrievability(card, card.lastReview + MILLIS_PER_DAY), 1.0) << midnight;
  }
}

// A stored state with a stability or difficulty the formulas cannot take (the default state, a
// database written by hand) still gives a chance from 0 to 1 and a usable next state, so a
// review's order of questions never meets a NaN.
TEST(FsrsScheduler, TakesAStoredStateOutOfRangeAsTheNearestUsableOne) {
  CardState negative;
  negative.stability = -4;
  negative.difficulty = 42;
  for (const CardState& odd : {CardState{}, negative}) {
    for (UtcMillis at : {UtcMillis{0}, 400 * MILLIS_PER_DAY}) {
      const double chance = retrievability(odd, at);
      EXPECT_TRUE(chance >= 0 && chance <= 1) << chance;
      const CardState next = scheduleAnswer(odd, Rating::good, at);
      EXPECT_TRUE(std::isfinite(next.stability) && next.stability > 0) << next.stability;
      EXPECT_TRUE(next.difficulty >= 1 && next.difficulty <= 10) << next.difficulty;
      EXPECT_GE(next.due, at + MILLIS_PER_DAY);
    }
  }
}

}  // namespace
}  // namespace zq
