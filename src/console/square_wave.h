// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace zq {

// The samples of a square wave, as the PC speaker made it: full amplitude up, then down, for
// the given time at the given sample rate.
std::vector<std::int16_t> squareWave(int hertz, std::chrono::nanoseconds length, int sampleRate,
                                     std::int16_t amplitude);

}  // namespace zq
