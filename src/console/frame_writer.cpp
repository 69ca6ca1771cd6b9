// SPDX-License-Identifier: MIT
#include "console/frame_writer.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/utf8.h"

namespace zq {

namespace {

bool sameColours(const Cell& a, const Cell& b) {
  return a.foreground == b.foreground && a.background == b.background;
}

bool isBlank(const Cell& cell) {
  return cell.code == ' ' || cell.code == 0;
}

// A blank shows only its background: its foreground colour cannot be seen.
bool looksTheSame(const Cell& a, const Cell& b) {
  if (isBlank(a) && isBlank(b)) {
    return a.background == b.background;
  }
  return a.code == b.code && sameColours(a, b);
}

}  // namespace

void FrameWriter::forget() {
  known_ = false;
  colours_.reset();
  cursor_.reset();
  lineDrawing_ = false;
}

std::string FrameWriter::update(const ScreenGrid& target, std::optional<ScreenPlace> cursor) {
  std::string out;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      const Cell& cell = target.at(row, column);
      if (known_ && looksTheSame(sent_.at(row, column), cell)) {
        continue;
      }
      if (row == SCREEN_ROWS && column == SCREEN_COLUMNS && !codes_.writeLastCell) {
        continue;
      }
      writeCell(out, row, column, cell);
    }
  }
  if (cursor && cursor_ != std::pair{cursor->row, cursor->column}) {
    out += codes_.moveTo(cursor->row, cursor->column);
    cursor_ = std::pair{cursor->row, cursor->column};
  }
  sent_ = target;
  known_ = true;
  return out;
}

std::string FrameWriter::finish() {
  std::string out;
  if (lineDrawing_) {
    out = codes_.exitLineDrawing;
    lineDrawing_ = false;
  }
  return out;
}

void FrameWriter::writeCell(std::string& out, int row, int column, const Cell& cell) {
  if (cursor_ != std::pair{row, column}) {
    out += codes_.moveTo(row, column);
  }
  Cell wanted = cell;
  if (isBlank(cell) && colours_) {
    wanted.foreground = colours_->foreground;  // any foreground will do for a blank
  }
  if (!colours_ || !sameColours(*colours_, wanted)) {
    out += codes_.changeColours(colours_, wanted);
    colours_ = wanted;
  }
  writeGlyph(out, cell.code);
  // Past the last column terminals differ: the next cell is always reached by a move.
  cursor_ = column < SCREEN_COLUMNS ? std::optional(std::pair{row, column + 1}) : std::nullopt;
}

void FrameWriter::writeGlyph(std::string& out, std::uint8_t code) {
  if (codes_.unicode) {
    appendUtf8(out, cp437ToUnicode(code));
    return;
  }
  const auto letter = static_cast<unsigned char>(alternateCharsetLetter(code));
  const char drawn =
      letter != 0 && letter < codes_.lineDrawing.size() ? codes_.lineDrawing[letter] : '\0';
  if (drawn != 0) {
    if (!lineDrawing_) {
      out += codes_.enterLineDrawing;
      lineDrawing_ = true;
    }
    out.push_back(drawn);
    return;
  }
  if (lineDrawing_) {
    out += codes_.exitLineDrawing;
    lineDrawing_ = false;
  }
  out.push_back(asciiStandIn(code));
}

int lastShownRow(const ScreenGrid& screen) {
  int lastRow = SCREEN_ROWS;
  while (lastRow > 0 &&
         std::all_of(screen.row(lastRow).begin(), screen.row(lastRow).end(),
                     [](const Cell& cell) { return isBlank(cell) && cell.background == 0; })) {
    --lastRow;
  }
  return lastRow;
}

std::string screenAsLines(const ScreenGrid& screen, const TerminalCodes& codes) {
  const int lastRow = lastShownRow(screen);
  std::string out;
  for (int row = 1; row <= lastRow; ++row) {
    std::optional<Cell> colours;
    for (const Cell& cell : screen.row(row)) {
      if (!colours || !sameColours(*colours, cell)) {
        out += codes.changeColours(colours, cell);
        colours = cell;
      }
      if (codes.unicode) {
        appendUtf8(out, cp437ToUnicode(cell.code));
      } else {
        out.push_back(asciiStandIn(cell.code));
      }
    }
    out += codes.plain + "\n";
  }
  return out;
}

}  // namespace zq
