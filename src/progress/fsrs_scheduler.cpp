// SPDX-License-Identifier: MIT
#include "progress/fsrs_scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace zq {
namespace {

// FSRS-6's 21 default parameters w0..w20: w0-w3 the first answer's stability for each rating,
// w4-w7 difficulty, w8-w10 and w15-w16 stability after a right answer, w11-w14 after a wrong
// one, w17-w19 the short-term (same-day) terms, of which only w17 and w18 apply without learning
// steps, capping the stability after a wrong answer, and w20 the forgetting curve's decay.
constexpr std::array<double, 21> W = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                      0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                      1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

constexpr double DESIRED_RETENTION = 0.9;
constexpr std::int64_t MAXIMUM_INTERVAL_DAYS = 36'500;
constexpr double MINIMUM_STABILITY = 0.001;
constexpr double MAXIMUM_STABILITY = 36'500;
// About 2,700 years: read back, a greater stability is none of ours. No lifetime of answers comes
// near it, with intervals of 100 years at most.
constexpr double MOST_STABILITY_READ = 1e6;

// Ratings' stabilities, intervals and the like, indexed by the rating less one.
template <typename T>
using PerRating = std::array<T, 4>;

int grade(Rating rating) {
  return static_cast<int>(rating);
}

std::size_t slot(Rating rating) {
  return static_cast<std::size_t>(rating) - 1;
}

// The forgetting curve R = (1 + factor t / S)^-w20, its factor making R(S, S) = 0.9.
double curveFactor() {
  return std::pow(0.9, -1 / W[20]) - 1;
}

double forgettingCurve(double elapsedDays, double stability) {
  return std::pow(1 + curveFactor() * elapsedDays / stability, -W[20]);
}

// Whole days the memory takes to fall to the desired retention.
std::int64_t intervalDays(double stability) {
  const double days = stability / curveFactor() * (std::pow(DESIRED_RETENTION, -1 / W[20]) - 1);
  return std::clamp(static_cast<std::int64_t>(std::llround(days)), std::int64_t{1},
                    MAXIMUM_INTERVAL_DAYS);
}

double clampStability(double stability) {
  return std::clamp(stability, MINIMUM_STABILITY, MAXIMUM_STABILITY);
}

double clampDifficulty(double difficulty) {
  return std::clamp(difficulty, 1.0, 10.0);
}

// Unclamped: the mean reversion aims at D0(Easy), which lies below 1.
double initialDifficulty(int g) {
  return W[4] - std::exp(W[5] * (g - 1)) + 1;
}

double nextDifficulty(double difficulty, int g) {
  const double change = -W[6] * (g - 3);
  const double damped = difficulty + change * (10 - difficulty) / 9;
  return clampDifficulty(W[7] * initialDifficulty(4) + (1 - W[7]) * damped);
}

double recallStability(double difficulty, double stability, double recall, Rating rating) {
  const double ratingFactor = rating == Rating::hard ? W[15] : rating == Rating::easy ? W[16] : 1;
  const double growth = std::exp(W[8]) * (11 - difficulty) * std::pow(stability, -W[9]) *
                        (std::exp(W[10] * (1 - recall)) - 1) * ratingFactor;
  return stability * (growth + 1);
}

double forgetStability(double difficulty, double stability, double recall) {
  const double relearned = W[11] * std::pow(difficulty, -W[12]) *
                           (std::pow(stability + 1, W[13]) - 1) * std::exp(W[14] * (1 - recall));
  return std::min(relearned, stability / std::exp(W[17] * W[18]));
}

// An answer's days are counted from one UTC midnight to the next, so two answers on the same
// UTC date are a same-day repeat; the chance of remembering counts whole days since the answer.
// A time before the last answer counts as no day at all.
std::int64_t utcDay(UtcMillis time) {
  return time >= 0 ? time / MILLIS_PER_DAY : -((-time - 1) / MILLIS_PER_DAY) - 1;
}

double datesBetween(UtcMillis from, UtcMillis to) {
  return static_cast<double>(std::max<std::int64_t>(utcDay(to) - utcDay(from), 0));
}

double wholeDaysBetween(UtcMillis from, UtcMillis to) {
  const std::int64_t days = std::max<UtcMillis>(to - from, 0) / MILLIS_PER_DAY;
  return static_cast<double>(days);
}

// A stored state's stability and difficulty held to the ranges the formulas are defined on.
CardState usable(CardState card) {
  card.stability = clampStability(card.stability);
  card.difficulty = clampDifficulty(card.difficulty);
  return card;
}

// With no learning steps every answer after the first is a review, a same-day repeat too: on
// the same UTC date its retrievability is 1, so a right answer leaves the stability as it was.
PerRating<double> stabilitiesAfter(const std::optional<CardState>& before, UtcMillis now) {
  if (!before) {
    return {W[0], W[1], W[2], W[3]};
  }
  const CardState card = usable(*before);
  const double recall = forgettingCurve(datesBetween(card.lastReview, now), card.stability);
  const auto recalled = [&](Rating rating) {
    return clampStability(recallStability(card.difficulty, card.stability, recall, rating));
  };
  return {clampStability(forgetStability(card.difficulty, card.stability, recall)),
          recalled(Rating::hard), recalled(Rating::good), recalled(Rating::easy)};
}

// Hard is due no later than Good, Good later than Hard and Easy later than Good, up to the
// maximum: the ratings' stabilities alone can round to the same day.
PerRating<std::int64_t> intervalsFor(const PerRating<double>& stabilities) {
  PerRating<std::int64_t> days{};
  std::transform(stabilities.begin(), stabilities.end(), days.begin(), intervalDays);
  auto& [again, hard, good, easy] = days;
  hard = std::min(hard, good);
  good = std::max(good, hard + 1);
  easy = std::max(easy, good + 1);
  for (std::int64_t& interval : days) {
    interval = std::min(interval, MAXIMUM_INTERVAL_DAYS);
  }
  return days;
}

}  // namespace

CardState scheduleAnswer(const std::optional<CardState>& before, Rating rating, UtcMillis now) {
  const int g = grade(rating);
  const PerRating<double> stabilities = stabilitiesAfter(before, now);
  const std::int64_t interval = intervalsFor(stabilities).at(slot(rating));
  const bool lapse = before && rating == Rating::again;
  return CardState{
      .stability = stabilities.at(slot(rating)),
      .difficulty = before ? nextDifficulty(usable(*before).difficulty, g)
                           : clampDifficulty(initialDifficulty(g)),
      .due = now + interval * MILLIS_PER_DAY,
      .lastReview = now,
      .reps = (before ? before->reps : 0) + 1,
      .lapses = (before ? before->lapses : 0) + (lapse ? 1 : 0),
  };
}

double retrievability(const CardState& card, UtcMillis now) {
  const CardState known = usable(card);
  return forgettingCurve(wholeDaysBetween(known.lastReview, now), known.stability);
}

bool couldBeScheduled(const CardState& card) {
  return card.stability > 0 && card.stability <= MOST_STABILITY_READ && card.difficulty >= 1 &&
         card.difficulty <= 10 && card.reps >= 1 && card.lapses >= 0 && card.lapses <= card.reps &&
         card.lastReview >= 0 && card.due >= card.lastReview && card.due <= LAST_TIME &&
         card.due - card.lastReview <= MAXIMUM_INTERVAL_DAYS * MILLIS_PER_DAY;
}

}  // namespace zq
