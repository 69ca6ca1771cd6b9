#include "console/curses_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <vector>

#include "console/crash_guard.h"
#include "console/curses_keys.h"
#include "console/exit_signals.h"
#include "console/terminfo_codes.h"

namespace zq {

namespace {

// Long enough for a terminal's key sequence to arrive whole, short enough that Escape alone
// answers at once.
constexpr int ESCAPE_DELAY_MS = 25;
// Blinking cells show and hide about twice a second, as on the PC.
constexpr auto BLINK_HALF_PERIOD = std::chrono::milliseconds(267);

timespec toTimespec(TimePoint time) {
  const auto sinceEpoch = time.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
  const auto nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds);
  return {static_cast<time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

int millisecondsUntil(std::optional<TimePoint> until) {
  if (!until) {
    return -1;
  }
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

void writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written <= 0) {
      if (written < 0 && errno == EINTR) {
        continue;
      }
      return;  // the terminal is gone; the next wait notices
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

std::string terminalProblem() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    return "the quiz needs a terminal on standard input and output";
  }
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    return "TERM is not set, so the terminal's type is unknown";
  }
  int status = 0;
  if (setupterm(name, STDOUT_FILENO, &status) != OK) {
    return std::string("the terminal type '") + name + "' is not known here";
  }
  del_curterm(cur_term);
  return {};
}

CursesTerminal::CursesTerminal() {
  termios shellModes{};
  const bool haveShellModes = tcgetattr(STDIN_FILENO, &shellModes) == 0;
  screen_ = newterm(nullptr, stdout, stdin);
  set_term(screen_);
  unicode_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  setTerminalModes();
  characterCodes_ = defineTerminalKeys();
  if (has_colors()) {
    start_color();
    colours_ = COLORS;
  }
  codes_ = terminfoCodes(colours_, unicode_);
  writer_ = FrameWriter(codes_);
  checkSize();
  if (haveShellModes) {
    guardTerminalAgainstCrashes(shellModes, crashResetCodes());
  }
}

CursesTerminal::~CursesTerminal() {
  restore();
}

void CursesTerminal::setTerminalModes() {
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  meta(stdscr, TRUE);
  set_escdelay(ESCAPE_DELAY_MS);
  curs_set(0);
  // Ctrl-S, Ctrl-Q, Ctrl-V, Ctrl-O and Ctrl-\ are keys of the quiz, not of the line discipline.
  // Ctrl-C and Ctrl-Z keep their signals.
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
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
  writeAll(writer_.update(visible));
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

bool CursesTerminal::waitForKey(std::optional<TimePoint> deadline) {
  flush();
  for (;;) {
    readInput();
    waitWhileTooSmall();
    if (!keys_.empty()) {
      return true;
    }
    leaveOnExitSignal();
    const TimePoint now = this->now();
    if (deadline && now >= *deadline) {
      return false;
    }
    if (blinking_ && now >= nextBlink_) {
      blinkHidden_ = !blinkHidden_;
      nextBlink_ = now + BLINK_HALF_PERIOD;
      sendFrame();
      continue;
    }
    std::optional<TimePoint> wake = deadline;
    if (blinking_ && (!wake || nextBlink_ < *wake)) {
      wake = nextBlink_;
    }
    waitForInput(wake ? std::optional(*wake + paused_) : std::nullopt);
  }
}

std::optional<Key> CursesTerminal::takeKey() {
  flush();
  if (keys_.empty()) {
    readInput();
  }
  waitWhileTooSmall();
  if (keys_.empty()) {
    return std::nullopt;
  }
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void CursesTerminal::startTone(int hertz, Clock::duration length) {
  flush();
  if (!speaker_.play(hertz, length)) {
    beep();
  }
}

void CursesTerminal::beep() {
  flush();
  ::beep();
}

void CursesTerminal::sleepUntil(TimePoint time) {
  flush();
  for (;;) {
    leaveOnExitSignal();
    waitWhileTooSmall();
    const timespec until = toTimespec(time + paused_);
    if (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == 0) {
      return;
    }
    readInput();  // woken by a signal, perhaps a resize
  }
}

int CursesTerminal::hundredthsSinceMidnight() {
  timespec realTime{};
  clock_gettime(CLOCK_REALTIME, &realTime);
  tm local{};
  localtime_r(&realTime.tv_sec, &local);
  const int seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
  return seconds * 100 + static_cast<int>(realTime.tv_nsec / 10'000'000);
}

void CursesTerminal::readInput() {
  // Bytes are read one by one and made into characters here: ncurses' own wide reading drops
  // every byte of the read that follows a malformed one.
  std::vector<CursesInput> inputs;
  for (int got = wgetch(stdscr); got != ERR; got = wgetch(stdscr)) {
    if (got == KEY_RESIZE) {
      checkSize();
    } else if (got > 0xFF) {
      characters_ = Utf8Decoder{};  // a key sequence ends any character begun
      inputs.push_back({true, static_cast<std::uint32_t>(got)});
    } else if (const auto character = characterOf(static_cast<std::uint8_t>(got))) {
      inputs.push_back({false, static_cast<std::uint32_t>(*character)});
    }
  }
  for (const Key key : decodeKeys(inputs, characterCodes_)) {
    keys_.push_back(key);
  }
}

std::optional<char32_t> CursesTerminal::characterOf(std::uint8_t byte) {
  if (unicode_) {
    return characters_.take(byte);
  }
  const wint_t character = btowc(byte);  // the locale's own single-byte character set
  if (character == WEOF) {
    return std::nullopt;
  }
  return static_cast<char32_t>(character);
}

void CursesTerminal::checkSize() {
  const bool tooSmall = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
  if (tooSmall) {
    handOver();
    clear();  // ncurses does not know what the frames drew: clear it all
    mvaddnstr(0, 0, "Please make this window at least 80 columns wide and 25 rows high.", COLS);
    mvaddnstr(1, 0, "The quiz waits until it is.", COLS);
    refresh();
  }
  tooSmall_ = tooSmall;
  if (!tooSmall_) {
    // Everything again: the terminal may have lost what it showed, and a larger window keeps
    // the rest blank.
    redrawAll();
  }
}

void CursesTerminal::waitWhileTooSmall() {
  if (!tooSmall_) {
    return;
  }
  const TimePoint start = Clock::now();
  while (tooSmall_) {
    leaveOnExitSignal();
    waitForInput(std::nullopt);
    readInput();  // keys typed meanwhile wait in the queue
  }
  paused_ += Clock::now() - start;
}

void CursesTerminal::waitForInput(std::optional<TimePoint> until) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  // A signal (an exit signal or a resize) ends the wait early; the caller looks again.
  if (poll(&input, 1, millisecondsUntil(until)) > 0 &&
      (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    // The terminal is gone, with or without its hang-up signal: waiting on would spin.
    restore();
    std::exit(128 + SIGHUP);
  }
}

void CursesTerminal::refreshBlink() {
  const bool wasBlinking = blinking_;
  blinking_ = hasVisibleBlink();
  if (blinking_ && !wasBlinking) {
    blinkHidden_ = false;
    nextBlink_ = Clock::now() + BLINK_HALF_PERIOD;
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

void CursesTerminal::leaveOnExitSignal() {
  if (const int signal = pendingExitSignal(); signal != 0) {
    restore();
    std::exit(128 + signal);
  }
  suspendIfAsked();
}

void CursesTerminal::suspendIfAsked() {
  if (!takeSuspendRequest()) {
    return;
  }
  handOver();
  endwin();
  writeAll(cursorVisibleCodes());  // as on the way out: some terminals restore a hidden cursor
  const TimePoint stopped = Clock::now();
  suspendAsAsked();
  // The game's time stood still; the window may have changed meanwhile.
  paused_ += Clock::now() - stopped;
  reset_prog_mode();
  checkSize();
}

void CursesTerminal::restore() {
  if (restored_) {
    return;
  }
  restored_ = true;
  handOver();
  curs_set(1);
  endwin();
  // Terminals with an alternate screen drop it with curses mode: show the last screen again.
  printLastScreen();
  delscreen(screen_);
}

void CursesTerminal::printLastScreen() const {
  // Some terminals bring back the cursor's visibility as it was saved on the way in.
  writeAll(cursorVisibleCodes() + "\r" + screenAsLines(shown_, codes_));
}

}  // namespace zq
