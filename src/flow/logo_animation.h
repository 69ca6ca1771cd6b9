// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <string_view>

#include "console/text_console.h"

namespace zq {

struct LogoWord {
  std::string_view text;
  int column;
  int drawsAtRest;
};

inline constexpr int LOGO_FINAL_DRAWS = 400;
inline constexpr int LOGO_HOLD_DRAWS = 40;
inline constexpr std::array<LogoWord, 3> LOGO_WORDS = {{
    {"Tamrel", 28, 1},
    {"Quonsel", 35, 1},
    {"Software", 43, LOGO_FINAL_DRAWS},
}};
// Down, up, down, ...: each bounce lower than the one before.
inline constexpr std::array<int, 13> LOGO_LEGS = {22, 8, 8, 5, 5, 3, 3, 2, 2, 1, 1, 1, 1};
// Every draw is due at its own deadline, so the bounce keeps its pace on a slow terminal.
inline constexpr auto LOGO_DRAW_TIME = std::chrono::microseconds(500);

// Where the bounce leaves each word: each leg moves it its length, down first.
constexpr int logoRestRow() {
  int row = 1;
  int direction = 1;
  for (const int length : LOGO_LEGS) {
    row += direction * length;
    direction = -direction;
  }
  return row;
}
inline constexpr int LOGO_REST_ROW = logoRestRow();

// How many draws the whole bounce makes, each due LOGO_DRAW_TIME after the one before.
constexpr int logoDraws() {
  int draws = 0;
  for (const LogoWord& word : LOGO_WORDS) {
    for (const int length : LOGO_LEGS) {
      draws += length * LOGO_HOLD_DRAWS;
    }
    draws += word.drawsAtRest;
  }
  return draws;
}

// The maker's three words drop from the top row and bounce to rest side by side on row 23,
// in the current colour. Reads no key.
void logoAnimation(TextConsole& console);

// The same three words drawn at once where they come to rest, standing for as long as the
// bounce takes: for a player who asks for no motion. Reads no key.
void logoAtRest(TextConsole& console);

}  // namespace zq
