// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen_grid.h"
#include "console/terminal.h"

namespace zq {

// The one console of the run: a 25x80 colour text screen with exact cursor rules, the key
// queue, the tone, the time of day and the 24-bit random generator. Every operation that
// changes the screen hands the changed rows to the terminal before it returns.
class TextConsole {
 public:
  static constexpr std::uint32_t INITIAL_RANDOM_STATE = 327680;

  explicit TextConsole(Terminal& terminal) : terminal_(terminal) {}
  TextConsole(const TextConsole&) = delete;
  TextConsole& operator=(const TextConsole&) = delete;

  void selectTextMode();
  void clearScreen();
  void setColour(int foreground);
  void setColour(int foreground, int background);
  void moveCursor(int row, int column);
  void writeText(std::string_view text);
  void writeLine(std::string_view text);
  void writeNumber(int number);
  // Where the player's attention is on this screen (the choice, the verdict, the answer to
  // give), apart from the cursor that writes; clearing the screen forgets it.
  void markAttention(int row, int column);
  static std::string numberText(int number);
  // Whether writing the code acts on the screen (a line end, a cursor move, ...) instead of
  // showing its glyph.
  static bool isControlCode(std::uint8_t code);

  std::string readKey();
  std::string pollKey();
  // Sleeps until a key is queued, without taking it.
  void waitForKey();

  void playTone(int hertz, float ticks);
  float clockSeconds();
  void seedRandom(double seed);
  // The generator's state after seedRandom(seed) from the state it starts in.
  static std::uint32_t stateSeededBy(std::uint32_t state, double seed);
  // The generator's 24-bit state itself, for a game that is to be played again.
  void setRandomState(std::uint32_t state) { randomState_ = state % 16777216U; }
  float nextRandom();

  TimePoint now() { return terminal_.now(); }
  // Sleeps until the time; keys typed meanwhile stay queued.
  void waitUntil(TimePoint time) { terminal_.sleepUntil(time); }
  // What has been drawn goes out now rather than with the next wait, before slow work.
  void sendFrame() { terminal_.sleepUntil(terminal_.now()); }

  const ScreenGrid& screen() const { return grid_; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  int foregroundNumber() const { return foreground_; }
  int backgroundNumber() const { return background_; }
  std::optional<ScreenPlace> attention() const { return attention_; }
  std::uint32_t randomState() const { return randomState_; }

 private:
  Cell blankCell() const;
  void put(int row, int column, Cell cell);
  void blankRows(int first, int last);
  void putCharacter(std::uint8_t code);
  void putCode(std::uint8_t code);
  void lineEnd();
  void scrollTextWindow();
  void waitForTone();
  void present();
  void forgetAttention();

  Terminal& terminal_;
  ScreenGrid grid_;
  RowSet changedRows_;
  int row_ = 1;
  int column_ = 1;
  int foreground_ = 7;
  int background_ = 0;
  std::uint32_t randomState_ = INITIAL_RANDOM_STATE;
  TimePoint toneEnds_{};
  std::optional<ScreenPlace> attention_;
};

}  // namespace zq
