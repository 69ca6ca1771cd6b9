// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace zq {

// A colour by its red, green and blue levels, 0 to 255 each.
struct Rgb {
  int red;
  int green;
  int blue;
};

// The PC colour exactly as the CGA showed it.
Rgb cgaColour(std::uint8_t pcColour);

// The terminal colour that shows one of the PC's 16 text colours.
struct TerminalColour {
  short index;
  bool bold;  // an eight-colour terminal brightens with bold
};

// Chooses the colour for a terminal with `colours` colours (8, 16, 256 or more).
TerminalColour terminalColour(std::uint8_t pcColour, int colours);

// The entry of the xterm 256-colour palette nearest to the PC colour, from 16 on, where no theme
// changes the colours.
short nearestXtermColour(std::uint8_t pcColour);

}  // namespace zq
