// SPDX-License-Identifier: MIT
#include "console/text_console.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace zq {

namespace {

constexpr int TEXT_WINDOW_LAST_ROW = 24;
constexpr double TICKS_PER_SECOND = 18.2;

enum ControlCode : std::uint8_t {
  BELL = 7,
  TAB = 9,
  LINE_FEED = 10,
  HOME = 11,
  FORM_FEED = 12,
  CARRIAGE_RETURN = 13,
  CURSOR_RIGHT = 28,
  CURSOR_LEFT = 29,
  CURSOR_UP = 30,
  CURSOR_DOWN = 31,
};

}  // namespace

void TextConsole::selectTextMode() {
  // The screen is already in its only mode; what remains of setting it is a blank screen.
  blankRows(1, SCREEN_ROWS);
  row_ = 1;
  column_ = 1;
  forgetAttention();
  present();
}

void TextConsole::clearScreen() {
  blankRows(1, SCREEN_ROWS);
  row_ = 1;
  column_ = 1;
  forgetAttention();
  present();
}

void TextConsole::setColour(int foreground) {
  foreground_ = foreground;
}

void TextConsole::setColour(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

void TextConsole::moveCursor(int row, int column) {
  row_ = row;
  column_ = column;
}

void TextConsole::writeText(std::string_view text) {
  const int room = 81 - column_;
  if (std::cmp_greater(text.size(), room) && column_ != 1) {
    lineEnd();
  }
  for (const char c : text) {
    putCode(static_cast<std::uint8_t>(c));
  }
  present();
}

void TextConsole::writeLine(std::string_view text) {
  writeText(text);
  lineEnd();
}

void TextConsole::markAttention(int row, int column) {
  if (attention_ != ScreenPlace{row, column}) {
    attention_ = ScreenPlace{row, column};
    terminal_.setAttention(attention_);
  }
}

void TextConsole::forgetAttention() {
  if (attention_) {
    attention_.reset();
    terminal_.setAttention(std::nullopt);
  }
}

void TextConsole::writeNumber(int number) {
  const std::string text = numberText(number);
  const std::string_view digits =
      number < 0 ? std::string_view(text) : std::string_view(text).substr(1);
  for (const char c : digits) {
    putCode(static_cast<std::uint8_t>(c));
  }
  lineEnd();
  present();
}

std::string TextConsole::numberText(int number) {
  std::array<char, 16> digits{};
  const auto magnitude = static_cast<long>(number < 0 ? -static_cast<long>(number) : number);
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
  std::string text(1, number < 0 ? '-' : ' ');
  text.append(digits.data(), end);
  return text;
}

std::string TextConsole::readKey() {
  std::optional<Key> key;
  while (!(key = terminal_.takeKey())) {
    terminal_.waitForKey(std::nullopt);
  }
  return std::string(1, static_cast<char>(key->character));
}

std::string TextConsole::pollKey() {
  const std::optional<Key> key = terminal_.takeKey();
  if (!key) {
    return {};
  }
  if (key->character == 0) {
    return std::string{'\0', static_cast<char>(key->scanCode)};
  }
  return std::string(1, static_cast<char>(key->character));
}

void TextConsole::waitForKey() {
  while (!terminal_.waitForKey(std::nullopt)) {
  }
}

void TextConsole::playTone(int hertz, float ticks) {
  waitForTone();
  if (ticks <= 0.0F) {
    return;
  }
  const auto length = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(ticks) / TICKS_PER_SECOND));
  terminal_.startTone(hertz, length);
  toneEnds_ = terminal_.now() + length;
}

float TextConsole::clockSeconds() {
  return static_cast<float>(terminal_.hundredthsSinceMidnight()) / 100.0F;
}

std::uint32_t TextConsole::stateSeededBy(std::uint32_t state, double seed) {
  const auto bits = std::bit_cast<std::uint64_t>(seed);
  const auto mixed = static_cast<std::uint32_t>(((bits >> 32U) ^ (bits >> 48U)) & 0xFFFFU);
  return (state & 0xFFU) | (mixed << 8U);
}

void TextConsole::seedRandom(double seed) {
  randomState_ = stateSeededBy(randomState_, seed);
}

float TextConsole::nextRandom() {
  randomState_ =
      static_cast<std::uint32_t>((std::uint64_t{randomState_} * 16598013U + 12820163U) % 16777216U);
  return static_cast<float>(randomState_) / 16777216.0F;
}

Cell TextConsole::blankCell() const {
  return Cell{' ', static_cast<std::uint8_t>(foreground_ % 16),
              static_cast<std::uint8_t>(background_ % 8), foreground_ >= 16};
}

void TextConsole::put(int row, int column, Cell cell) {
  Cell& target = grid_.at(row, column);
  if (target != cell) {
    target = cell;
    changedRows_.set(static_cast<std::size_t>(row - 1));
  }
}

void TextConsole::blankRows(int first, int last) {
  const Cell blank = blankCell();
  for (int row = first; row <= last; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      put(row, column, blank);
    }
  }
}

void TextConsole::putCharacter(std::uint8_t code) {
  if (column_ > SCREEN_COLUMNS) {
    lineEnd();
  }
  Cell cell = blankCell();
  cell.code = code;
  put(row_, column_, cell);
  ++column_;
}

bool TextConsole::isControlCode(std::uint8_t code) {
  switch (code) {
    case BELL:
    case TAB:
    case LINE_FEED:
    case HOME:
    case FORM_FEED:
    case CARRIAGE_RETURN:
    case CURSOR_RIGHT:
    case CURSOR_LEFT:
    case CURSOR_UP:
    case CURSOR_DOWN:
      return true;
    default:
      return false;
  }
}

void TextConsole::putCode(std::uint8_t code) {
  switch (code) {
    case BELL:
      waitForTone();
      terminal_.beep();
      break;
    case TAB:
      do {
        putCharacter(' ');
      } while ((column_ - 1) % 8 != 0);
      break;
    case LINE_FEED:
    case CARRIAGE_RETURN:
      lineEnd();
      break;
    case HOME:
      row_ = 1;
      column_ = 1;
      break;
    case FORM_FEED:
      blankRows(1, TEXT_WINDOW_LAST_ROW);
      row_ = 1;
      column_ = 1;
      break;
    case CURSOR_RIGHT:
      if (column_ < SCREEN_COLUMNS) {
        ++column_;
      } else if (row_ < TEXT_WINDOW_LAST_ROW) {
        ++row_;
        column_ = 1;
      }
      break;
    case CURSOR_LEFT:
      if (column_ > 1) {
        column_ = std::min(column_ - 1, SCREEN_COLUMNS);
      } else if (row_ > 1 && row_ < SCREEN_ROWS) {
        --row_;
        column_ = SCREEN_COLUMNS;
      }
      break;
    case CURSOR_UP:
      if (row_ > 1 && row_ < SCREEN_ROWS) {
        --row_;
      }
      break;
    case CURSOR_DOWN:
      if (row_ < TEXT_WINDOW_LAST_ROW) {
        ++row_;
      }
      break;
    default:
      putCharacter(code);
  }
}

void TextConsole::lineEnd() {
  column_ = 1;
  if (row_ < TEXT_WINDOW_LAST_ROW) {
    ++row_;
    return;
  }
  scrollTextWindow();
  row_ = TEXT_WINDOW_LAST_ROW;
}

void TextConsole::scrollTextWindow() {
  for (int row = 1; row < TEXT_WINDOW_LAST_ROW; ++row) {
    if (grid_.row(row) != grid_.row(row + 1)) {
      grid_.row(row) = grid_.row(row + 1);
      changedRows_.set(static_cast<std::size_t>(row - 1));
    }
  }
  blankRows(TEXT_WINDOW_LAST_ROW, TEXT_WINDOW_LAST_ROW);
}

void TextConsole::waitForTone() {
  if (terminal_.now() < toneEnds_) {
    terminal_.sleepUntil(toneEnds_);
  }
}

void TextConsole::present() {
  if (changedRows_.any()) {
    terminal_.show(grid_, changedRows_);
    changedRows_.reset();
  }
}

}  // namespace zq
