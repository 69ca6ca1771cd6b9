// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "console/terminal.h"

namespace zq {

// The browser page behind the console: rows are painted by the page's script, keys come from
// its keydown events, tones from WebAudio. Waits suspend the program (Asyncify) and hand the
// page back to the browser until a key or the deadline comes.
class WebTerminal final : public Terminal {
 public:
  void show(const ScreenGrid& grid, RowSet changed) override;
  // The page has no cursor to follow: its reader text says what the screens show.
  void setAttention(std::optional<ScreenPlace> /*place*/) override {}
  bool waitForKey(std::optional<TimePoint> deadline) override;
  std::optional<Key> takeKey() override;
  void startTone(int hertz, Clock::duration length) override;
  void beep() override;
  TimePoint now() override;
  void sleepUntil(TimePoint time) override;
  int hundredthsSinceMidnight() override;

 private:
  void flush();

  // One 32-bit word a cell: Unicode code point, foreground, background and visible blink.
  std::array<std::uint32_t, SCREEN_ROWS * SCREEN_COLUMNS> cells_{};
  RowSet outdated_;
};

// A key as the page reports it: a PC key ready made, or a typed Unicode character.
Key pcKeyFromPage(std::int32_t report);

}  // namespace zq
