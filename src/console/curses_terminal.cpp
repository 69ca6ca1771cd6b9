// SPDX-License-Identifier: MIT
#include "console/curses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>

#include "console/crash_guard.h"
#include "console/line_terminal.h"
#include "console/terminal_signals.h"
#include "console/terminfo_codes.h"

namespace zq {

namespace {

// Shown in place of the screen while the window is too small for it.
constexpr std::array<const char*, 2> SMALL_WINDOW_NOTICE = {
    "Please make this window at least 80 columns wide and 25 rows high.",
    "The quiz waits until it is."};

// Blinking cells show and hide about twice a second, as on the PC.
constexpr auto BLINK_HALF_PERIOD = std::chrono::milliseconds(267);

// What is left until the time, for a wait in the kernel; none for no time at all.
std::optional<timespec> timeUntil(std::optional<TimePoint> until) {
  if (!until) {
    return std::nullopt;
  }
  const auto left = std::max(Clock::duration::zero(), *until - Clock::now());
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
  return timespec{static_cast<time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

std::optional<TimePoint> earliest(std::optional<TimePoint> a, std::optional<TimePoint> b) {
  if (!a || !b) {
    return a ? a : b;
  }
  return std::min(*a, *b);
}

void writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written <= 0) {
      // A terminal that has stopped reading holds the write until a signal: when that signal
      // asks the program to end, the bytes no longer matter.
      if (written < 0 && errno == EINTR && pendingExitSignal() == 0) {
        continue;
      }
      return;  // the terminal is gone, or the program ends; the next wait notices
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// How the locale's bytes become characters, for reading what is typed.
CharacterSet localeCharacterSet(bool unicode) {
  CharacterSet characters;
  characters.utf8 = unicode;
  if (!unicode) {
    for (int byte = 0; byte < 256; ++byte) {
      const wint_t character = btowc(byte);
      if (character != WEOF) {
        characters.singleByte[static_cast<std::size_t>(byte)] = static_cast<char32_t>(character);
      }
    }
  }
  return characters;
}

// The player's wish for a screen without colours, by the common convention: NO_COLOR set and
// not empty.
bool coloursRefused() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && *noColour != '\0';
}

}  // namespace

std::string terminalProblem() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    return "the quiz needs a terminal on standard input and output, or --plain to play in lines";
  }
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    return "TERM is not set, so the terminal's type is unknown";
  }
  int status = 0;
  if (setupterm(name, STDOUT_FILENO, &status) != OK) {
    return std::string("the terminal type '") + name + "' is not known here";
  }
  const bool addressable = canAddressCursor();
  del_curterm(cur_term);
  if (!addressable) {
    return std::string("the terminal type '") + name + "' cannot move its cursor";
  }
  return {};
}

CursesTerminal::CursesTerminal() {
  // Before ncurses is set up, so that it leaves these signals to us.
  catchTerminalSignals();
  termios shellModes{};
  const bool haveShellModes = tcgetattr(STDIN_FILENO, &shellModes) == 0;
  screen_ = newterm(nullptr, stdout, stdin);
  set_term(screen_);
  const bool unicode = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  setTerminalModes();
  int colours = 0;  // drawn as on a terminal without colours
  if (has_colors() && !coloursRefused()) {
    start_color();
    colours = COLORS;
  }
  codes_ = terminfoCodes(colours, unicode);
  writer_ = FrameWriter(codes_);
  alternateScreen_ = hasAlternateScreen();
  decoder_ = KeyDecoder(terminfoKeys(), localeCharacterSet(unicode));
  reader_.emplace(STDIN_FILENO);
  checkSize();
  if (haveShellModes) {
    guardTerminalAgainstCrashes(shellModes, crashResetCodes());
  }
}

CursesTerminal::~CursesTerminal() {
  restore();
  // A signal that came after the last wait still ends the program, now that the terminal is back.
  if (const int signal = pendingExitSignal(); signal != 0) {
    endBySignal(signal);
  }
}

void CursesTerminal::setTerminalModes() {
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);  // the keys' codes then match the terminal's description
  meta(stdscr, TRUE);
  curs_set(0);
  // Enter (CR) and Ctrl-J (LF) stay apart; Ctrl-S, Ctrl-Q, Ctrl-V, Ctrl-O and Ctrl-\ are keys of
  // the quiz, not of the line discipline. Ctrl-C and Ctrl-Z keep their signals.
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
    modes.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  def_prog_mode();
}

void CursesTerminal::show(const ScreenGrid& grid, RowSet changed) {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    if (changed.test(static_cast<std::size_t>(row - 1))) {
      shown_.row(row) = grid.row(row);
    }
  }
  // Sent with the next wait, sleep or sound: a key's whole effect goes out as one update.
  frameOutdated_ = true;
}

void CursesTerminal::setAttention(std::optional<ScreenPlace> place) {
  attention_ = place;
  frameOutdated_ = true;  // the cursor's move goes out at the end of the next frame
}

bool CursesTerminal::waitForKey(std::optional<TimePoint> deadline) {
  return waitUntil(deadline, true);
}

std::optional<Key> CursesTerminal::takeKey() {
  flush();
  takeArrivals();
  pauseWhileTooSmall();
  if (keys_.empty()) {
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void CursesTerminal::startTone(int hertz, Clock::duration length) {
  flush();  // seen before it is heard
  if (!speaker_.play(hertz, length)) {
    beep();
  }
}

void CursesTerminal::beep() {
  flush();
  ::beep();
}

void CursesTerminal::sleepUntil(TimePoint time) {
  waitUntil(time, false);
}

int CursesTerminal::hundredthsSinceMidnight() {
  return localHundredthsSinceMidnight();
}

// The one wait of the back end: until a key is queued (when asked for one) or the game's
// deadline has passed, taking in input, signals and resizes as they come and blinking meanwhile.
bool CursesTerminal::waitUntil(std::optional<TimePoint> deadline, bool forKey) {
  flush();
  for (;;) {
    takeArrivals();
    pauseWhileTooSmall();
    if (forKey && !keys_.empty()) {
      return true;
    }
    const TimePoint now = clock_.now();
    if (deadline && now >= *deadline) {
      return false;
    }
    if (blinking_ && now >= nextBlink_) {
      toggleBlink();
      continue;
    }
    sleepForArrivals(earliest(deadline, blinking_ ? std::optional(nextBlink_) : std::nullopt));
  }
}

void CursesTerminal::takeArrivals() {
  takeSignals();
  takeInput();
  ringForLostTones();
}

// The bell stands in for every tone the sound device took and then lost.
void CursesTerminal::ringForLostTones() {
  for (int lost = speaker_.takeLostTones(); lost > 0; --lost) {
    beep();
  }
}

void CursesTerminal::takeSignals() {
  drainWakeUps();
  if (const int signal = pendingExitSignal(); signal != 0) {
    leave(signal);
  }
  if (takeSuspendRequest()) {
    suspend();
  }
  if (takeContinueNotice()) {
    resumeAfterOutsideStop();
  }
  if (takeResizeNotice()) {
    followResize();
  }
}

void CursesTerminal::takeInput() {
  for (const InputChunk& chunk : reader_->take()) {
    for (const Key key : decoder_.take(chunk.bytes, chunk.arrival)) {
      keys_.push_back(key);
    }
  }
  if (const auto due = decoder_.decisionDue(); due && Clock::now() >= *due) {
    for (const Key key : decoder_.decide()) {
      keys_.push_back(key);
    }
  }
  if (reader_->ended()) {
    // The terminal is gone, with or without its hang-up signal.
    leave(SIGHUP);
  }
}

// Sleeps until input, a signal, a held-back Escape's decision, a tone's loss or the game's time,
// whichever comes first.
void CursesTerminal::sleepForArrivals(std::optional<TimePoint> gameTime) {
  std::optional<TimePoint> wake;
  if (gameTime) {
    wake = clock_.toSteady(*gameTime);
  }
  wake = earliest(earliest(wake, decoder_.decisionDue()), speaker_.lossDue());
  std::array<pollfd, 2> sources = {{{reader_->readyFd(), POLLIN, 0}, {wakeUpFd(), POLLIN, 0}}};
  // To the nanosecond: the logo's draws are due every half millisecond.
  const std::optional<timespec> timeout = timeUntil(wake);
  ppoll(sources.data(), sources.size(), timeout ? &*timeout : nullptr, nullptr);
}

void CursesTerminal::pauseWhileTooSmall() {
  if (!tooSmall_) {
    return;
  }
  const GamePause pause(clock_);
  while (tooSmall_) {
    sleepForArrivals(std::nullopt);
    takeArrivals();  // keys typed meanwhile wait in the queue
  }
}

void CursesTerminal::followResize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  checkSize();
}

void CursesTerminal::checkSize() {
  const bool tooSmall = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
  if (tooSmall) {
    handOver();
    clear();  // ncurses does not know what the frames drew: clear it all
    for (std::size_t row = 0; row < SMALL_WINDOW_NOTICE.size(); ++row) {
      mvaddnstr(static_cast<int>(row), 0, SMALL_WINDOW_NOTICE[row], COLS);
    }
    refresh();
  }
  tooSmall_ = tooSmall;
  if (!tooSmall_) {
    // Everything again: the terminal may have lost what it showed, and a larger window keeps
    // the rest blank.
    redrawAll();
  }
}

void CursesTerminal::flush() {
  if (frameOutdated_ && !tooSmall_) {
    sendFrame();
  }
}

// What changed since the last frame, in one write: a terminal never shows half of it.
void CursesTerminal::sendFrame() {
  refreshBlink();  // once a frame, not once a write
  ScreenGrid visible = shown_;
  if (blinkHidden_) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      for (Cell& cell : visible.row(row)) {
        cell.code = blinksVisibly(cell) ? ' ' : cell.code;
      }
    }
  }
  writeAll(writer_.update(visible, attention_));
  frameOutdated_ = false;
}

// Everything again, on a screen that ncurses has just cleared.
void CursesTerminal::redrawAll() {
  clear();
  refresh();
  writer_.forget();
  sendFrame();
}

// Before ncurses speaks to the terminal itself: plain attributes, no line drawing.
void CursesTerminal::handOver() {
  flush();
  writeAll(writer_.finish() + codes_.plain);
  writer_.forget();
}

void CursesTerminal::refreshBlink() {
  const bool wasBlinking = blinking_;
  blinking_ = hasVisibleBlink();
  if (blinking_ && !wasBlinking) {
    blinkHidden_ = false;
    nextBlink_ = clock_.now() + BLINK_HALF_PERIOD;
  }
}

bool CursesTerminal::hasVisibleBlink() const {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (const Cell& cell : shown_.row(row)) {
      if (blinksVisibly(cell)) {
        return true;
      }
    }
  }
  return false;
}

void CursesTerminal::toggleBlink() {
  blinkHidden_ = !blinkHidden_;
  nextBlink_ = clock_.now() + BLINK_HALF_PERIOD;
  sendFrame();
}

void CursesTerminal::showBlinkingCells() {
  if (blinkHidden_) {
    blinkHidden_ = false;
    frameOutdated_ = true;
  }
}

void CursesTerminal::suspend() {
  handOver();
  endwin();
  writeAll(cursorVisibleCodes());  // as on the way out: some terminals restore a hidden cursor
  {
    const GamePause pause(clock_);
    suspendAsAsked();
  }
  takeContinueNotice();  // this stop's own, answered here
  resume();
}

// Stopped by another (kill -STOP, or SIGTTOU from the background): the shell had the terminal
// meanwhile and may have set its own modes, screen and cursor, so the terminal is set up again.
void CursesTerminal::resumeAfterOutsideStop() {
  handOver();
  endwin();
  resume();
}

void CursesTerminal::resume() {
  reset_prog_mode();
  keypad(stdscr, TRUE);  // leaving curses mode turned keypad transmit off
  followResize();        // the window may have changed meanwhile; this repaints it all
}

void CursesTerminal::leave(int signal) {
  restore();
  endBySignal(signal);
}

void CursesTerminal::restore() {
  if (restored_) {
    return;
  }
  restored_ = true;
  if (reader_) {
    reader_->stop();  // what is typed from now on is the shell's
  }
  showBlinkingCells();  // what blinks stays visible on the screen left behind
  handOver();
  curs_set(1);
  endwin();
  leaveLastScreen();
  delscreen(screen_);
  releaseTerminalSignals();
}

void CursesTerminal::leaveLastScreen() const {
  // Some terminals bring back the cursor's visibility as it was saved on the way in.
  std::string codes = cursorVisibleCodes();
  if (tooSmall_) {
    // The window cannot hold the last screen, so none of it is drawn; where the terminal has no
    // screen of its own for us, the notice stays, with the cursor below it.
    if (!alternateScreen_) {
      codes += codes_.moveTo(std::min(static_cast<int>(SMALL_WINDOW_NOTICE.size()), LINES), 1);
      codes += "\r\n";
    }
  } else if (alternateScreen_) {
    // The terminal dropped our screen with curses mode: show the last one again.
    codes += '\r';
    codes += screenAsLines(shown_, codes_);
  } else {
    // It is still where the player saw it: the cursor goes below it.
    const int lastRow = lastShownRow(shown_);
    codes += codes_.moveTo(std::max(lastRow, 1), 1);
    codes += lastRow == 0 ? "" : "\r\n";
  }
  writeAll(codes);
}

}  // namespace zq
