// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace zq::bench {

struct ReviewChoiceTimes {
  double wholeMilliseconds = 0;  // the keys, the cards found by key and the round chosen
  double keysMilliseconds = 0;   // the keys alone
  std::size_t asked = 0;         // the round's questions
};

// Choosing a review round of 100,000 questions that all have a schedule, half of them due, as
// the program does it from the set and the store's schedule: the median of seven runs.
ReviewChoiceTimes timeReviewChoice();

}  // namespace zq::bench
