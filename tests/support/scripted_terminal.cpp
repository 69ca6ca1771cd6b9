// SPDX-License-Identifier: MIT
#include "support/scripted_terminal.h"

#include <gtest/gtest.h>

namespace zq::testing {

void ScriptedTerminal::type(std::string_view text) {
  for (const char c : text) {
    keys_.push_back(characterKey(static_cast<std::uint8_t>(c)));
  }
}

void ScriptedTerminal::show(const ScreenGrid& grid, RowSet changed) {
  ++showCalls_;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    if (changed.test(static_cast<std::size_t>(row - 1))) {
      shown_.row(row) = grid.row(row);
    }
  }
  // A row left out of `changed` must really be unchanged, or the real terminal would show
  // a stale row.
  EXPECT_EQ(shown_, grid) << "a changed row was not reported to the terminal";
  if (watcher_) {
    watcher_(shown_, now_);
  }
}

bool ScriptedTerminal::waitForKey(std::optional<TimePoint> deadline) {
  if (!keys_.empty()) {
    return true;
  }
  if (!deadline) {
    throw ScriptExhausted();
  }
  now_ = std::max(now_, *deadline);
  return false;
}

std::optional<Key> ScriptedTerminal::takeKey() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  attentionAtKeys_.push_back(attention_);
  return key;
}

void ScriptedTerminal::startTone(int hertz, Clock::duration length) {
  tones_.push_back({hertz, length, now_});
}

void ScriptedTerminal::sleepUntil(TimePoint time) {
  now_ = std::max(now_, time);
}

std::string textAt(const ScreenGrid& grid, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= SCREEN_COLUMNS; ++c) {
    text.push_back(static_cast<char>(grid.at(row, c).code));
  }
  return text;
}

std::string rowText(const ScreenGrid& grid, int row) {
  std::string text = textAt(grid, row, 1, SCREEN_COLUMNS);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace zq::testing
