// SPDX-License-Identifier: MIT
#pragma once

#include "console/terminal.h"

namespace zq {

// The game's time: the steady clock with every pause taken out (a window too small to show the
// screen, a suspension to the shell), so that holds and blinks resume where they stood. Pauses
// may nest; time stands still from the first one's start to the last one's end.
class GameClock {
 public:
  TimePoint now() const { return (depth_ > 0 ? pausedAt_ : Clock::now()) - paused_; }
  // When a moment of the game's time falls on the steady clock, pauses allowing.
  TimePoint toSteady(TimePoint gameTime) const { return gameTime + paused_; }

  void pause() {
    if (depth_++ == 0) {
      pausedAt_ = Clock::now();
    }
  }
  void resume() {
    if (--depth_ == 0) {
      paused_ += Clock::now() - pausedAt_;
    }
  }

 private:
  int depth_ = 0;
  TimePoint pausedAt_{};
  Clock::duration paused_{};
};

// A pause for as long as it lives.
class GamePause {
 public:
  explicit GamePause(GameClock& clock) : clock_(clock) { clock_.pause(); }
  ~GamePause() { clock_.resume(); }
  GamePause(const GamePause&) = delete;
  GamePause& operator=(const GamePause&) = delete;

 private:
  GameClock& clock_;
};

}  // namespace zq
