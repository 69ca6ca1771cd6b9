// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace zq {

// Milliseconds since 1970-01-01 00:00 UTC.
using UtcMillis = std::int64_t;

inline constexpr UtcMillis MILLIS_PER_DAY = 86'400'000;
// 9999-12-31 23:59:59.999 UTC: later times are none the quiz wrote.
inline constexpr UtcMillis LAST_TIME = 253'402'300'799'999;

// What the scheduler keeps of one question once it has been answered.
struct CardState {
  double stability = 0;   // days until the chance of remembering it falls to 90%
  double difficulty = 0;  // 1 (easiest) to 10
  UtcMillis due = 0;      // when it is to be asked again
  UtcMillis lastReview = 0;
  int reps = 0;    // answers given
  int lapses = 0;  // wrong answers after it was first learned
  bool operator==(const CardState&) const = default;
};

}  // namespace zq
