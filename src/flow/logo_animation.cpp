// SPDX-License-Identifier: MIT
#include "flow/logo_animation.h"

#include <string>

namespace zq {

namespace {

// Holds each draw to its deadline, counted from the first.
class DrawPacer {
 public:
  explicit DrawPacer(TextConsole& console) : console_(console), start_(console.now()) {}

  void draw(const LogoWord& word, int row) {
    console_.moveCursor(row, word.column);
    console_.writeLine(word.text);
    ++draws_;
    console_.waitUntil(start_ + draws_ * LOGO_DRAW_TIME);
  }

 private:
  TextConsole& console_;
  TimePoint start_;
  long draws_ = 0;
};

void erase(TextConsole& console, const LogoWord& word, int row) {
  console.moveCursor(row, word.column);
  console.writeLine(std::string(word.text.size(), ' '));
}

void bounce(TextConsole& console, DrawPacer& pacer, const LogoWord& word) {
  int row = 1;
  int direction = 1;
  for (const int length : LOGO_LEGS) {
    for (int position = 0; position < length; ++position) {
      for (int i = 0; i < LOGO_HOLD_DRAWS; ++i) {
        pacer.draw(word, row);
      }
      erase(console, word, row);
      row += direction;
    }
    direction = -direction;
  }
  for (int i = 0; i < word.drawsAtRest; ++i) {
    pacer.draw(word, row);
  }
}

}  // namespace

void logoAnimation(TextConsole& console) {
  DrawPacer pacer(console);
  for (const LogoWord& word : LOGO_WORDS) {
    bounce(console, pacer, word);
  }
}

void logoAtRest(TextConsole& console) {
  const TimePoint start = console.now();
  // One write, so that no screen shows part of it.
  std::string line;
  for (const LogoWord& word : LOGO_WORDS) {
    line.resize(static_cast<std::size_t>(word.column - LOGO_WORDS.front().column), ' ');
    line += word.text;
  }
  console.moveCursor(LOGO_REST_ROW, LOGO_WORDS.front().column);
  console.writeLine(line);
  console.waitUntil(start + logoDraws() * LOGO_DRAW_TIME);
}

}  // namespace zq
