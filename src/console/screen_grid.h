// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace zq {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;

// One character cell: a code page 437 code and its attribute.
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t foreground = 7;  // 0 to 15
  std::uint8_t background = 0;  // 0 to 7
  bool blink = false;

  bool operator==(const Cell&) const = default;
};

// Blinking only shows on cells with a glyph; a blinking blank looks like any other blank.
constexpr bool blinksVisibly(const Cell& cell) {
  return cell.blink && cell.code != 0 && cell.code != ' ';
}

// A cell's position, 1-based.
struct ScreenPlace {
  int row;
  int column;

  bool operator==(const ScreenPlace&) const = default;
};

using ScreenRow = std::array<Cell, SCREEN_COLUMNS>;
using RowSet = std::bitset<SCREEN_ROWS>;

// The 25x80 screen, addressed 1-based as every position in the quiz is.
class ScreenGrid {
 public:
  Cell& at(int row, int column) { return rows_[index(row)][index(column)]; }
  const Cell& at(int row, int column) const { return rows_[index(row)][index(column)]; }
  ScreenRow& row(int row) { return rows_[index(row)]; }
  const ScreenRow& row(int row) const { return rows_[index(row)]; }

  bool operator==(const ScreenGrid&) const = default;

 private:
  static constexpr std::size_t index(int position) {
    return static_cast<std::size_t>(position - 1);
  }

  std::array<ScreenRow, SCREEN_ROWS> rows_{};
};

}  // namespace zq
