// SPDX-License-Identifier: MIT
#include "progress/review_round.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "progress/fsrs_scheduler.h"

namespace zq {

namespace {

// A generator of our own rather than the library's distributions, whose results differ from
// one standard library to another: the same seed gives the same round on the page too.
class SeededDraws {
 public:
  explicit SeededDraws(std::uint32_t seed) : state_(seed) {}

  // A whole number from 0 to below `bound` (which is below 2^32).
  std::size_t below(std::size_t bound) {
    return static_cast<std::size_t>(((next() >> 32) * static_cast<std::uint64_t>(bound)) >> 32);
  }

 private:
  // SplitMix64: every seed, 0 included, starts a well mixed sequence.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

struct DueQuestion {
  double recall = 0;
  std::size_t index = 0;
  bool operator<(const DueQuestion& other) const {
    return std::pair(recall, index) < std::pair(other.recall, other.index);
  }
};

// The chance of remembering it. A schedule whose numbers give none (a stability that is NaN,
// which a browser's store can hold) counts as forgotten: a NaN would break the sort's order.
double recallOf(const CardState& card, UtcMillis now) {
  const double recall = retrievability(card, now);
  return std::isnan(recall) ? 0.0 : recall;
}

// The `count` least likely to be remembered, those first.
void takeLeastRemembered(std::vector<DueQuestion>& due, std::size_t count,
                         std::vector<std::size_t>& round) {
  const auto end = due.begin() + static_cast<std::ptrdiff_t>(count);
  std::nth_element(due.begin(), end, due.end());
  std::sort(due.begin(), end);
  for (auto question = due.begin(); question != end; ++question) {
    round.push_back(question->index);
  }
}

// The first `count` of a seeded shuffle: a longer round begins with a shorter one's questions.
void takeShuffled(std::vector<std::size_t>& fresh, std::size_t count, std::uint32_t seed,
                  std::vector<std::size_t>& round) {
  SeededDraws draws(seed);
  for (std::size_t at = 0; at < count; ++at) {
    std::swap(fresh[at], fresh[at + draws.below(fresh.size() - at)]);
    round.push_back(fresh[at]);
  }
}

}  // namespace

ReviewRound chooseReviewRound(std::span<const std::optional<CardState>> cards, UtcMillis now,
                              std::optional<int> limit, std::uint32_t seed) {
  ReviewRound round;
  std::vector<DueQuestion> due;
  std::vector<std::size_t> fresh;
  for (std::size_t index = 0; index < cards.size(); ++index) {
    const std::optional<CardState>& card = cards[index];
    if (!card) {
      fresh.push_back(index);
    } else if (card->due <= now) {
      due.push_back({recallOf(*card, now), index});
    } else if (!round.nextDue || card->due < *round.nextDue) {
      round.nextDue = card->due;
    }
  }
  const std::size_t cap = limit ? static_cast<std::size_t>(std::max(*limit, 0))
                                : std::numeric_limits<std::size_t>::max();
  const std::size_t dueTaken = std::min(due.size(), cap);
  const std::size_t freshCap =
      limit ? cap - dueTaken : static_cast<std::size_t>(NEW_QUESTIONS_IN_A_REVIEW);
  const std::size_t freshTaken = std::min(fresh.size(), freshCap);
  round.questions.reserve(dueTaken + freshTaken);
  takeLeastRemembered(due, dueTaken, round.questions);
  takeShuffled(fresh, freshTaken, seed, round.questions);
  round.due = static_cast<int>(dueTaken);
  round.fresh = static_cast<int>(freshTaken);
  return round;
}

std::vector<std::optional<CardState>> cardsOf(std::span<const std::string> keys,
                                              std::span<const ScheduledQuestion> schedule) {
  std::unordered_map<std::string_view, const CardState*> byKey;
  byKey.reserve(schedule.size());
  for (const ScheduledQuestion& scheduled : schedule) {
    byKey.emplace(scheduled.questionKey, &scheduled.card);
  }
  std::vector<std::optional<CardState>> cards;
  cards.reserve(keys.size());
  for (const std::string& key : keys) {
    const auto found = byKey.find(key);
    cards.push_back(found == byKey.end() ? std::nullopt : std::optional(*found->second));
  }
  return cards;
}

}  // namespace zq
