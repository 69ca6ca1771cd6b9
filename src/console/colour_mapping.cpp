// SPDX-License-Identifier: MIT
#include "console/colour_mapping.h"

#include <array>

namespace zq {

namespace {

constexpr std::array<Rgb, 16> CGA_PALETTE = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The PC orders blue first, ANSI red first.
constexpr std::array<short, 8> ANSI_ORDER = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::array<int, 6> CUBE_LEVELS = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

constexpr Rgb xtermColour(int index) {
  if (index < 232) {
    const auto cube = static_cast<std::size_t>(index - 16);
    return {CUBE_LEVELS[cube / 36], CUBE_LEVELS[cube / 6 % 6], CUBE_LEVELS[cube % 6]};
  }
  const int grey = 8 + (index - 232) * 10;
  return {grey, grey, grey};
}

constexpr int distance(Rgb a, Rgb b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

constexpr std::array<short, 16> NEAREST_XTERM = [] {
  std::array<short, 16> nearest{};
  for (std::size_t pc = 0; pc < nearest.size(); ++pc) {
    int best = 16;
    for (int index = 17; index < 256; ++index) {
      if (distance(xtermColour(index), CGA_PALETTE[pc]) <
          distance(xtermColour(best), CGA_PALETTE[pc])) {
        best = index;
      }
    }
    nearest[pc] = static_cast<short>(best);
  }
  return nearest;
}();

}  // namespace

Rgb cgaColour(std::uint8_t pcColour) {
  return CGA_PALETTE[pcColour % 16U];
}

short nearestXtermColour(std::uint8_t pcColour) {
  return NEAREST_XTERM[pcColour % 16U];
}

TerminalColour terminalColour(std::uint8_t pcColour, int colours) {
  const std::uint8_t colour = pcColour % 16U;
  if (colours >= 256) {
    return {nearestXtermColour(colour), false};
  }
  const short ansi = ANSI_ORDER[colour % 8U];
  const bool bright = colour >= 8;
  if (colours >= 16) {
    return {static_cast<short>(ansi + (bright ? 8 : 0)), false};
  }
  return {ansi, bright};
}

}  // namespace zq
