// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace zq {

// The values several screens share, for the whole run. The counts are wider than the PC's 16
// bits: a player's set may hold more questions than those could count.
struct QuizState {
  std::int16_t screenColour = 0;
  std::int32_t score = 0;
  std::int32_t askedCount = 0;
  std::int16_t bankPhase = 0;
  std::string lastKey;
  std::int16_t colourMonitor = 0;
};

}  // namespace zq
