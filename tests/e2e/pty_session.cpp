// SPDX-License-Identifier: MIT
#include "e2e/pty_session.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace zq::e2e {

namespace {

// Runs a program on a pseudo-terminal and feeds what it writes to libvterm, whose screen the tests
// then read. The program's output gets there through readOnce alone, so the methods that wait for
// something on the screen call it in a loop, and the cells, rows and cursor are as of the last
// read. What the emulated terminal has to answer goes back to the program by writeBack, on the
// descriptor that also carries the keys. Once closed_ is set, nothing more is read.
constexpr int ROWS = 25;
constexpr int COLUMNS = 80;

// The status as a shell reports it.
int shellStatus(int status) {
  // An exit code is given as it is, a signal as 128 plus its number: SIGTERM, 15, gives 143.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int paletteIndex(const VTermColor& colour) {
  if (VTERM_COLOR_IS_INDEXED(&colour)) {
    return colour.indexed.idx;
  }
  return -1;  // the terminal's default colour, or a direct one
}

// Packs red, green and blue into one number, eight bits each: 255, 128, 0 gives 0xFF8000. No
// packed colour is negative, so -1 can stand for a colour of another kind.
int directColour(const VTermColor& colour) {
  if (!VTERM_COLOR_IS_RGB(&colour)) {
    return -1;
  }
  return (colour.rgb.red << 16) | (colour.rgb.green << 8) | colour.rgb.blue;
}

void writeBack(const char* bytes, std::size_t length, void* user) {
  const int master = *static_cast<int*>(user);
  // A write may take only part of the bytes: if 4 of 10 go out, the next round sends the other 6.
  // On an error the rest is dropped without a report.
  while (length > 0) {
    const ssize_t written = write(master, bytes, length);
    if (written <= 0) {
      return;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

PtySession::PtySession(const std::string& program, std::vector<std::string> environment,
                       std::vector<std::string> arguments) {
  winsize size{};
  size.ws_row = ROWS;
  size.ws_col = COLUMNS;
  // The default serves only a caller that gives nothing: with just TERM=dumb given, LANG is not
  // set at all.
  if (environment.empty()) {
    environment = {"TERM=xterm-256color", "LANG=C.UTF-8"};
  }
  environment.push_back("PATH=/usr/bin:/bin");
  // The size is set as the terminal is made, so the program finds 25 by 80 from its first query
  // on.
  child_ = forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) {
    throw std::runtime_error("forkpty failed");
  }
  if (child_ == 0) {
    std::vector<char*> envp;
    for (std::string& entry : environment) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string path = program;
    std::vector<char*> argv = {path.data()};
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const rlimit noCore{0, 0};  // a program that a test ends by a signal leaves no core file
    setrlimit(RLIMIT_CORE, &noCore);
    execve(path.c_str(), argv.data(), envp.data());
    // Reached only if execve fails. It leaves without running the exit handlers and flushing the
    // buffers copied from the test process.
    _exit(127);
  }
  vterm_ = vterm_new(ROWS, COLUMNS);
  vterm_set_utf8(vterm_, 1);
  // The callback gets the address of master_, not its value, so it sees the -1 that closeTerminal
  // stores; the session must stay where it is in memory.
  vterm_output_set_callback(vterm_, writeBack, &master_);
  screen_ = vterm_obtain_screen(vterm_);
  // libvterm keeps the pointer to this table, which must therefore outlive the screen. One table
  // serves all sessions, as the user pointer given below tells the callbacks which one is meant.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      return onTermProp(prop, value, user);
    };
    c.bell = [](void* user) {
      ++static_cast<PtySession*>(user)->bells_;
      return 1;
    };
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // Without this libvterm ignores a switch to the alternate screen, and alternateScreen_ would not
  // follow the program.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

PtySession::~PtySession() {
  if (child_ > 0 && !closed_) {
    kill(child_, SIGKILL);
    // Waiting after the kill collects the child, so that it does not remain as a zombie.
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) {
    close(master_);
  }
  vterm_free(vterm_);
}

int PtySession::onTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<PtySession*>(user);
  const auto* v = static_cast<VTermValue*>(value);
  if (prop == VTERM_PROP_CURSORVISIBLE) {
    self->cursorVisible_ = v->boolean != 0;
  } else if (prop == VTERM_PROP_ALTSCREEN) {
    self->alternateScreen_ = v->boolean != 0;
  }
  return 1;
}

void PtySession::send(std::string_view bytes) {
  writeBack(bytes.data(), bytes.size(), &master_);
}

void PtySession::sendSignal(int signal) const {
  kill(child_, signal);
}

// Hangs up on the program as a closed terminal window does, then returns its shell status, or -2
// if it had to be killed after ten seconds.
int PtySession::closeTerminal() {
  close(master_);
  // Keeps the destructor from closing a descriptor number that may by then belong to another file.
  master_ = -1;
  closed_ = true;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (waitpid(child_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= giveUp) {
      kill(child_, SIGKILL);
      waitpid(child_, &status, 0);
      return -2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  waitStatus_ = status;
  return shellStatus(status);
}

// Both sides must learn the size: the emulator, which lays out the output, and the kernel, which
// the program asks.
void PtySession::resize(int rows, int columns) {
  columns_ = columns;
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel signals the program
}

// True only when bytes arrived; a timeout, an interruption and the end of the output all give
// false, and closed_ tells the end from the others.
bool PtySession::readOnce(std::chrono::milliseconds wait) {
  if (closed_) {
    return false;
  }
  pollfd output{master_, POLLIN, 0};
  if (poll(&output, 1, static_cast<int>(wait.count())) <= 0) {
    return false;
  }
  std::array<char, 65536> buffer{};
  const ssize_t got = read(master_, buffer.data(), buffer.size());
  if (got <= 0) {
    // On Linux, reading the master fails with EIO once the program's side is closed, so any error
    // but an interruption counts as the end.
    closed_ = got == 0 || errno != EINTR;
    return false;
  }
  bytesRead_ += static_cast<std::uint64_t>(got);
  if (recording_) {
    recorded_.append(buffer.data(), static_cast<std::size_t>(got));
  }
  if (outputWatcher_) {
    outputWatcher_(std::chrono::steady_clock::now(), static_cast<std::size_t>(got));
  }
  // This may call writeBack before it returns, when the output holds a query that the terminal
  // answers.
  vterm_input_write(vterm_, buffer.data(), static_cast<std::size_t>(got));
  return true;
}

bool PtySession::waitFor(const std::function<bool()>& condition,
                         std::chrono::milliseconds patience) {
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  // Tested before the first read, so a screen that already fits returns at once, and again after
  // each read of at most 50 ms.
  while (!condition()) {
    if (closed_ || std::chrono::steady_clock::now() >= giveUp) {
      return condition();
    }
    readOnce(std::chrono::milliseconds(50));
  }
  return true;
}

bool PtySession::waitForText(int row, std::string_view text, std::chrono::milliseconds patience) {
  return waitFor([&] { return rowText(row).find(text) != std::string::npos; }, patience);
}

void PtySession::readFor(std::chrono::milliseconds time) {
  const auto until = std::chrono::steady_clock::now() + time;
  for (auto now = std::chrono::steady_clock::now(); now < until;
       now = std::chrono::steady_clock::now()) {
    // Rounded up, since 0.4 ms cut to 0 would make poll return at once and the loop spin until the
    // time is over.
    readOnce(std::chrono::ceil<std::chrono::milliseconds>(until - now));
  }
}

// Each read starts the quiet time anew and there is no other limit, so this suits only output that
// comes to rest.
void PtySession::settle(std::chrono::milliseconds quiet) {
  while (readOnce(quiet)) {
  }
}

int PtySession::waitForExit() {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Reading goes on while waiting, because a program whose output nobody takes can block in a
  // write and not reach its exit.
  while (!closed_ && std::chrono::steady_clock::now() < giveUp) {
    readOnce(std::chrono::milliseconds(50));
  }
  int status = 0;
  if (!closed_) {
    // Still running after 30 seconds: the kill makes the result 128 + 9 = 137.
    kill(child_, SIGKILL);
  }
  wait4(child_, &status, 0, &usage_);
  closed_ = true;
  waitStatus_ = status;
  return shellStatus(status);
}

// Waits without reading, so the program must end with its output left in the terminal. On false it
// still runs and can be waited for again.
bool PtySession::endsUnread(std::chrono::milliseconds patience) {
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  int status = 0;
  while (wait4(child_, &status, WNOHANG, &usage_) == 0) {
    if (std::chrono::steady_clock::now() >= giveUp) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The child has been collected, so the destructor must not signal its number, which the system
  // may give to another process.
  closed_ = true;
  waitStatus_ = status;
  return true;
}

bool PtySession::waitsToWrite() const {
  // The first field is the number of the system call the thread waits in.
  std::ifstream call("/proc/" + std::to_string(child_) + "/syscall");
  long number = -1;
  // While the program is running and not blocked, the file holds a word and no number; the
  // extraction then fails and the answer is false.
  return (call >> number) && number == SYS_write;
}

termios PtySession::modes() const {
  termios modes{};
  tcgetattr(master_, &modes);
  return modes;
}

bool PtySession::waitUntilStopped(std::chrono::milliseconds patience) {
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  int status = 0;
  // WUNTRACED makes waitpid report a stop as well as an end; the last line tells them apart, so a
  // program that ended gives false.
  while (waitpid(child_, &status, WNOHANG | WUNTRACED) == 0) {
    if (std::chrono::steady_clock::now() >= giveUp) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFSTOPPED(status);
}

void PtySession::setShellModes() {
  termios modes = this->modes();
  // The bits are added to the modes in force, not put in their place: line editing, echo and the
  // signal keys come on, and the rest stays.
  modes.c_iflag |= ICRNL | IXON;
  modes.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
  tcsetattr(master_, TCSANOW, &modes);
}

// Goes straight to the emulator, past the program, so these bytes are neither counted nor recorded
// as its output.
void PtySession::showWrittenByOthers(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
}

std::string PtySession::wideRowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) {
    const char32_t c = cell(row, column).character;
    text += utf8(c == 0 ? U' ' : c);
  }
  // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole text is erased and the
  // row is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string PtySession::rowText(int row) const {
  std::string text;
  // Goes no further than column 80 even after a resize to more; wideRowText reads the full width.
  for (int column = 1; column <= std::min(COLUMNS, columns_); ++column) {
    const char32_t c = cell(row, column).character;
    text += utf8(c == 0 ? U' ' : c);
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

ShownCell PtySession::cell(int row, int column) const {
  VTermScreenCell shown{};
  // Rows and columns count from 1 here and from 0 in libvterm: the top left cell, 1 and 1, is its
  // 0 and 0.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &shown);
  // Only the first code point of a cell is kept; combining marks that follow it are left out.
  return {shown.chars[0],          paletteIndex(shown.fg), paletteIndex(shown.bg),
          shown.attrs.blink != 0,  directColour(shown.fg), directColour(shown.bg),
          shown.attrs.reverse != 0};
}

int PtySession::cursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

int PtySession::cursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col + 1;
}

}  // namespace zq::e2e
