// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "progress/card_state.h"

namespace zq {

enum class Rating { again = 1, hard = 2, good = 3, easy = 4 };

// A right answer rates Good, a wrong one Again: the quiz knows no more of how well it was known.
constexpr Rating ratingOfAnswer(bool right) {
  return right ? Rating::good : Rating::again;
}

// The question's schedule after an answer rated so at the time, from its schedule before (none
// for a question never answered). Pure: the time is given, never read.
CardState scheduleAnswer(const std::optional<CardState>& before, Rating rating, UtcMillis now);

// Whether a schedule read back holds values the scheduler could have given: a store leaves out
// one written by anyone else with others.
bool couldBeScheduled(const CardState& card);

// The chance of remembering the answer at the time, 0 to 1.
double retrievability(const CardState& card, UtcMillis now);

}  // namespace zq
