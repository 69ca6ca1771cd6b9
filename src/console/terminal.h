// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>

#include "console/key.h"
#include "console/screen_grid.h"

namespace zq {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

// Everything the console needs from the outside world. The real one drives a terminal and the
// sound device; the scripted one in the tests replays keys on a virtual clock.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Makes the grid visible; only the rows in `changed` differ from what was shown before.
  virtual void show(const ScreenGrid& grid, RowSet changed) = 0;
  // Where the player's attention is, for screen readers and braille displays that follow the
  // cursor: the cursor, shown or hidden, stands there once the screen is out; with none, where
  // the drawing left it.
  virtual void setAttention(std::optional<ScreenPlace> place) = 0;

  // Sleeps until a key is queued (true) or the deadline has passed (false).
  virtual bool waitForKey(std::optional<TimePoint> deadline) = 0;
  // Takes the first queued key; never waits.
  virtual std::optional<Key> takeKey() = 0;

  // Starts a tone and returns at once; it stops by itself after `length`.
  virtual void startTone(int hertz, Clock::duration length) = 0;
  virtual void beep() = 0;

  virtual TimePoint now() = 0;
  // Sleeps until the time; keys typed meanwhile stay queued.
  virtual void sleepUntil(TimePoint time) = 0;
  // The local time of day in hundredths of a second since midnight.
  virtual int hundredthsSinceMidnight() = 0;
};

}  // namespace zq
