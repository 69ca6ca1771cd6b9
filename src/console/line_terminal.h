// SPDX-License-Identifier: MIT
#pragma once

#include "console/alsa_speaker.h"
#include "console/terminal.h"

namespace zq {

// The local time of day in hundredths of a second since midnight.
int localHundredthsSinceMidnight();

// What the console needs when the game is written as lines: the clock, the time of day and
// the tones. The screen is not shown and no key comes this way; the lines and the answers are
// the presentation's own. The bell stands in for a tone only on a terminal.
class LineTerminal final : public Terminal {
 public:
  void show(const ScreenGrid& /*grid*/, RowSet /*changed*/) override {}
  // The lines themselves are where the attention is.
  void setAttention(std::optional<ScreenPlace> /*place*/) override {}
  bool waitForKey(std::optional<TimePoint> deadline) override;
  std::optional<Key> takeKey() override { return std::nullopt; }
  void startTone(int hertz, Clock::duration length) override;
  void beep() override;
  TimePoint now() override { return Clock::now(); }
  void sleepUntil(TimePoint time) override;
  int hundredthsSinceMidnight() override { return localHundredthsSinceMidnight(); }

 private:
  AlsaSpeaker speaker_;
};

}  // namespace zq
