// SPDX-License-Identifier: MIT
#include "state/screen_colour.h"

#include <cmath>

namespace zq {

namespace {
constexpr int GREY = 7;
}

void pickScreenColour(TextConsole& console, QuizState& state, ColourForm form) {
  int colour = static_cast<int>(std::floor(console.nextRandom() * 14.0F)) + 2;
  if (form == ColourForm::monitorAware && state.colourMonitor == 0) {
    colour = GREY;
  }
  // Light blue and dark grey read badly on black.
  if (colour == 9) {
    colour = GREY;
  }
  if (colour == 8) {
    colour = GREY;
  }
  state.screenColour = static_cast<std::int16_t>(colour);
  console.setColour(colour);
}

}  // namespace zq
