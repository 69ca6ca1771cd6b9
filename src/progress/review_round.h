// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "progress/card_state.h"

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

}  // namespace zq
