// SPDX-License-Identifier: MIT
#include "console/square_wave.h"

#include <cmath>

namespace zq {

std::vector<std::int16_t> squareWave(int hertz, std::chrono::nanoseconds length, int sampleRate,
                                     std::int16_t amplitude) {
  const double seconds = std::chrono::duration<double>(length).count();
  // Rounded half away from zero, without the maths library's llround, which alone would load it.
  const double exact = seconds * sampleRate;
  const double whole = std::floor(exact);
  const auto count = static_cast<std::size_t>(exact - whole < 0.5 ? whole : whole + 1);
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The phase in whole cycles decides the half: the first half of each cycle is up.
    const double cycles = static_cast<double>(i) * hertz / sampleRate;
    const bool up = cycles - std::floor(cycles) < 0.5;
    samples[i] = up ? amplitude : static_cast<std::int16_t>(-amplitude);
  }
  return samples;
}

}  // namespace zq
