// SPDX-License-Identifier: MIT
#pragma once

#include <curses.h>

#include <deque>
#include <optional>
#include <string>

#include "console/alsa_speaker.h"
#include "console/frame_writer.h"
#include "console/game_clock.h"
#include "console/input_reader.h"
#include "console/key_decoder.h"
#include "console/terminal.h"

namespace zq {

// Why the quiz cannot run on this standard input and output, or empty text when it can.
std::string terminalProblem();

// The real terminal: ncursesw sets it up and puts it back; frames of the grid go out at the
// top-left in CP437 glyphs and the PC's colours, blinking done here; input is read as it
// arrives and decoded into the PC's keys; tones on the sound device (the bell where there is
// none). Restores the terminal when destroyed or when a signal asks the program to end, leaving
// the last screen visible; such a signal then ends the program itself.
class CursesTerminal final : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const ScreenGrid& grid, RowSet changed) override;
  void setAttention(std::optional<ScreenPlace> place) override;
  bool waitForKey(std::optional<TimePoint> deadline) override;
  std::optional<Key> takeKey() override;
  void startTone(int hertz, Clock::duration length) override;
  void beep() override;
  // The game's time, which stands still while the window is too small or the quiz suspended.
  TimePoint now() override { return clock_.now(); }
  void sleepUntil(TimePoint time) override;
  int hundredthsSinceMidnight() override;

 private:
  void setTerminalModes();
  bool waitUntil(std::optional<TimePoint> deadline, bool forKey);
  void takeArrivals();
  void takeSignals();
  void takeInput();
  void ringForLostTones();
  void sleepForArrivals(std::optional<TimePoint> gameTime);
  void pauseWhileTooSmall();
  void followResize();
  void checkSize();
  void flush();
  void sendFrame();
  void redrawAll();
  void handOver();
  void refreshBlink();
  bool hasVisibleBlink() const;
  void toggleBlink();
  void showBlinkingCells();
  void suspend();
  void resumeAfterOutsideStop();
  void resume();
  // Restores the terminal, then ends the program by the signal.
  [[noreturn]] void leave(int signal);
  void restore();
  void leaveLastScreen() const;

  SCREEN* screen_ = nullptr;
  TerminalCodes codes_;
  FrameWriter writer_{TerminalCodes{}};
  ScreenGrid shown_;
  std::optional<ScreenPlace> attention_;  // where each frame leaves the cursor
  bool alternateScreen_ = false;          // the terminal keeps the shell's screen apart from ours
  std::optional<InputReader> reader_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  GameClock clock_;
  bool blinkHidden_ = false;
  bool blinking_ = false;
  TimePoint nextBlink_{};  // in the game's time
  bool restored_ = false;
  bool frameOutdated_ = false;  // the grid changed since the last frame was sent
  bool tooSmall_ = false;
  AlsaSpeaker speaker_;
};

}  // namespace zq
