// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "console/screen_grid.h"

namespace zq {

// How a terminal is told to move its cursor, change colours and draw line characters, in the
// terminal's own codes.
struct TerminalCodes {
  std::function<std::string(int row, int column)> moveTo;  // 1-based
  // The codes that change the colours from those of `from` (unknown when empty) to those of
  // `to`; only the foreground and background count.
  std::function<std::string(std::optional<Cell> from, const Cell& to)> changeColours;
  bool unicode = true;  // otherwise ASCII, with line drawing through the alternate set
  std::string plain;    // attributes back to normal
  std::string enterLineDrawing;
  std::string exitLineDrawing;
  std::array<char, 128> lineDrawing{};  // the alternate set's character for each ACS letter
  bool writeLastCell = true;            // false where the bottom-right cell would scroll the screen
};

// Keeps what the terminal shows and turns a new screen into the fewest codes it can: a cursor
// move for each run of changed cells, a colour change where the colour differs, and the cells.
class FrameWriter {
 public:
  explicit FrameWriter(TerminalCodes codes) : codes_(std::move(codes)) {}

  // The terminal's screen is unknown (cleared, resized, resumed): draw everything next time.
  void forget();
  // The codes that make the terminal show `target`, then put its cursor at `cursor` if given.
  std::string update(const ScreenGrid& target, std::optional<ScreenPlace> cursor = std::nullopt);
  // Codes that end the line drawing mode, if it is on; for handing the terminal to others.
  std::string finish();

 private:
  void writeCell(std::string& out, int row, int column, const Cell& cell);
  void writeGlyph(std::string& out, std::uint8_t code);

  TerminalCodes codes_;
  ScreenGrid sent_;
  bool known_ = false;
  std::optional<Cell> colours_;  // the terminal's current colours, if known
  std::optional<std::pair<int, int>> cursor_;
  bool lineDrawing_ = false;
};

// The last row that shows anything (a glyph or a background colour), or 0 for a blank screen.
int lastShownRow(const ScreenGrid& screen);

// The screen as lines of text for a terminal's ordinary, scrolling screen, with its colours,
// down to the last row that shows anything; every line ends in plain attributes and a newline.
std::string screenAsLines(const ScreenGrid& screen, const TerminalCodes& codes);

}  // namespace zq
