#pragma once

#include <curses.h>

#include <deque>
#include <string>

#include "console/alsa_speaker.h"
#include "console/curses_keys.h"
#include "console/frame_writer.h"
#include "console/terminal.h"
#include "console/utf8.h"

namespace zq {

// Why the quiz cannot run on this standard input and output, or empty text when it can.
std::string terminalProblem();

// The real terminal: ncursesw sets it up, reads its keys and follows its size; frames of the
// grid go out at the top-left in CP437 glyphs and the PC's colours, blinking done here, keys
// decoded into the PC's keys, tones on the sound device (the bell where there is none). Restores
// the terminal when destroyed or when an exit signal arrives, leaving the last screen visible.
class CursesTerminal final : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const ScreenGrid& grid, RowSet changed) override;
  bool waitForKey(std::optional<TimePoint> deadline) override;
  std::optional<Key> takeKey() override;
  void startTone(int hertz, Clock::duration length) override;
  void beep() override;
  // The game's time, which stands still while the window is too small to show it.
  TimePoint now() override { return Clock::now() - paused_; }
  void sleepUntil(TimePoint time) override;
  int hundredthsSinceMidnight() override;

 private:
  void setTerminalModes();
  void flush();
  void readInput();
  std::optional<char32_t> characterOf(std::uint8_t byte);
  void checkSize();
  void waitWhileTooSmall();
  void waitForInput(std::optional<TimePoint> until);
  void sendFrame();
  void redrawAll();
  void handOver();
  void refreshBlink();
  bool hasVisibleBlink() const;
  void leaveOnExitSignal();
  void suspendIfAsked();
  void restore();
  void printLastScreen() const;

  SCREEN* screen_ = nullptr;
  int colours_ = 0;
  TerminalCodes codes_;
  FrameWriter writer_{TerminalCodes{}};
  ScreenGrid shown_;
  std::deque<Key> keys_;
  bool blinkHidden_ = false;
  bool blinking_ = false;
  TimePoint nextBlink_{};
  CharacterCodes characterCodes_;
  bool unicode_ = false;  // the locale's character set can show every glyph
  Utf8Decoder characters_;
  bool restored_ = false;
  bool frameOutdated_ = false;  // the grid changed since the last frame was sent
  bool tooSmall_ = false;
  Clock::duration paused_{};
  AlsaSpeaker speaker_;
};

}  // namespace zq
