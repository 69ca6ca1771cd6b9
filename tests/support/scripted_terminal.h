// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal.h"
#include "console/text_console.h"

namespace zq::testing {

// Thrown when the game waits for a key the script does not have: the test fails instead of
// hanging.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the game waited for a key the script does not have") {}
};

struct ToneRecord {
  int hertz;
  Clock::duration length;
  TimePoint startedAt;
};

// A terminal for tests: scripted keys, a virtual clock that only moves when the game sleeps,
// and a record of what was shown and sounded.
class ScriptedTerminal final : public Terminal {
 public:
  void queue(Key key) { keys_.push_back(key); }
  void queue(std::initializer_list<Key> keys) { keys_.insert(keys_.end(), keys); }
  // Queues one character key for every byte of the text.
  void type(std::string_view text);
  std::size_t keysLeft() const { return keys_.size(); }

  void show(const ScreenGrid& grid, RowSet changed) override;
  void setAttention(std::optional<ScreenPlace> place) override { attention_ = place; }
  bool waitForKey(std::optional<TimePoint> deadline) override;
  std::optional<Key> takeKey() override;
  void startTone(int hertz, Clock::duration length) override;
  void beep() override { ++beeps_; }
  TimePoint now() override { return now_; }
  void sleepUntil(TimePoint time) override;
  int hundredthsSinceMidnight() override { return hundredthsOfDay_; }

  void setTimeOfDay(int hundredths) { hundredthsOfDay_ = hundredths; }
  // Called with the whole screen each time the console shows a change.
  void watch(std::function<void(const ScreenGrid&, TimePoint)> watcher) {
    watcher_ = std::move(watcher);
  }

  const ScreenGrid& shown() const { return shown_; }
  int showCalls() const { return showCalls_; }
  const std::vector<ToneRecord>& tones() const { return tones_; }
  int beeps() const { return beeps_; }
  // Where the attention stood when each key was taken, in the order of the keys.
  const std::vector<std::optional<ScreenPlace>>& attentionAtKeys() const {
    return attentionAtKeys_;
  }

 private:
  std::deque<Key> keys_;
  TimePoint now_{};
  int hundredthsOfDay_ = 0;
  ScreenGrid shown_;
  int showCalls_ = 0;
  std::vector<ToneRecord> tones_;
  int beeps_ = 0;
  std::optional<ScreenPlace> attention_;
  std::vector<std::optional<ScreenPlace>> attentionAtKeys_;
  std::function<void(const ScreenGrid&, TimePoint)> watcher_;
};

// The text of a row's cells from `column` on, `length` characters long.
std::string textAt(const ScreenGrid& grid, int row, int column, int length);
// The whole row as text, trailing blanks removed.
std::string rowText(const ScreenGrid& grid, int row);

// A console over a scripted terminal, the pair every screen test needs.
struct ScriptedConsole {
  ScriptedTerminal terminal;
  TextConsole console{terminal};
  const ScreenGrid& screen() const { return console.screen(); }
};

}  // namespace zq::testing
