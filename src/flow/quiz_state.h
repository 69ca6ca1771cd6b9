#pragma once

#include <cstdint>
#include <string>

namespace zq {

// The values several screens share, for the whole run.
struct QuizState {
  std::int16_t screenColour = 0;
  std::int16_t score = 0;
  std::int16_t askedCount = 0;
  std::int16_t bankPhase = 0;
  std::string lastKey;
  std::int16_t colourMonitor = 0;
};

}  // namespace zq
