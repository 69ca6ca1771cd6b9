// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "progress/card_state.h"
#include "progress/progress_store.h"

namespace zq {

inline constexpr int NEW_QUESTIONS_IN_A_REVIEW = 10;

struct ReviewRound {
  std::vector<std::size_t> questions;  // by index in the set, in the order they are asked
  int due = 0;                         // how many of them are due; the rest are new
  int fresh = 0;
  std::optional<UtcMillis> nextDue;  // the soonest due time of those not due yet
};

// The questions due at the time, the least likely to be remembered first, then those never
// asked in the order the seed gives; at most `limit` in all, else every due one and at most
// NEW_QUESTIONS_IN_A_REVIEW new. `cards` holds each question of the set's schedule, in the set's
// order.
ReviewRound chooseReviewRound(std::span<const std::optional<CardState>> cards, UtcMillis now,
                              std::optional<int> limit, std::uint32_t seed);

// Each question's schedule from the store's, found by the questions' keys (questionKeyOf, in
// the set's order): the cards that chooseReviewRound takes.
std::vector<std::optional<CardState>> cardsOf(std::span<const std::string> keys,
                                              std::span<const ScheduledQuestion> schedule);

}  // namespace zq
