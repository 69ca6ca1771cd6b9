// SPDX-License-Identifier: MIT
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/utf8.h"

struct VTerm;
struct VTermScreen;

namespace zq::e2e {

// One cell as the terminal emulator shows it.
struct ShownCell {
  char32_t character;
  int foreground;  // xterm palette index
  int background;
  bool blink;
  // Colours sent as direct colour (0xRRGGBB), or -1 where a palette index was sent.
  int foregroundRgb = -1;
  int backgroundRgb = -1;
  bool reverse = false;
};

// A program run in a pseudo-terminal of 80x25, its output read by a terminal emulator
// (libvterm), keys written as a terminal sends them.
class PtySession {
 public:
  explicit PtySession(const std::string& program, std::vector<std::string> environment = {},
                      std::vector<std::string> arguments = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void send(std::string_view bytes);
  void sendSignal(int signal) const;
  // Closes the terminal as a window that is shut does, and waits for the program to end; its exit
  // status as a shell reports it (128 + N for signal N), or -2 if it did not end.
  int closeTerminal();
  // Resizes the terminal, as a window manager does; the program hears of it by SIGWINCH.
  void resize(int rows, int columns);

  // Reads output until the condition holds; false if it did not within the time.
  bool waitFor(const std::function<bool()>& condition,
               std::chrono::milliseconds patience = std::chrono::seconds(20));
  bool waitForText(int row, std::string_view text,
                   std::chrono::milliseconds patience = std::chrono::seconds(20));
  // Reads whatever arrives for that long, as a terminal does while its user pauses.
  void readFor(std::chrono::milliseconds time);
  // Reads whatever arrives within the time.
  void settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(100));
  // Reads until the program closes the terminal; its exit status as a shell reports it: the
  // status it exited with, or 128 + N when signal N ended it.
  int waitForExit();
  // The program's end as waitpid() tells it (WIFSIGNALED and the rest), once it has ended.
  int waitStatus() const { return waitStatus_; }
  // Waits for the program to end without reading its output, as a terminal that has stopped
  // reading does; false if it did not end within the time.
  bool endsUnread(std::chrono::milliseconds patience);
  // Whether the program's main thread waits in a write, as it does on a terminal whose buffer is
  // full.
  bool waitsToWrite() const;

  // The terminal's modes (those of its line discipline), as the program left them.
  termios modes() const;
  // Waits until the program has stopped (by SIGSTOP, SIGTSTP and the like); false if it did not.
  bool waitUntilStopped(std::chrono::milliseconds patience = std::chrono::seconds(20));
  // Sets the modes a shell sets for its own prompt (lines, echo, CR as a line's end), as a shell
  // does when the program it runs has stopped.
  void setShellModes();
  // Shows bytes as if another program (the shell) had written them to the terminal.
  void showWrittenByOthers(std::string_view bytes);
  // Keeps every byte the program writes from now on.
  void recordOutput() { recording_ = true; }
  const std::string& recordedOutput() const { return recorded_; }

  // A row's text as UTF-8, trailing blanks removed; the cells beyond column 80 too.
  std::string wideRowText(int row) const;
  // A row's text as UTF-8, trailing blanks removed.
  std::string rowText(int row) const;
  ShownCell cell(int row, int column) const;
  bool cursorVisible() const { return cursorVisible_; }
  bool onAlternateScreen() const { return alternateScreen_; }
  int cursorRow() const;
  int cursorColumn() const;
  std::uint64_t bytesRead() const { return bytesRead_; }
  int bells() const { return bells_; }
  pid_t pid() const { return child_; }
  // What the program used, known once it has ended.
  const rusage& usage() const { return usage_; }
  // Called with the time and size of every piece of output as it is read.
  void watchOutput(
      std::function<void(std::chrono::steady_clock::time_point, std::size_t)> watcher) {
    outputWatcher_ = std::move(watcher);
  }
  // The program has closed the terminal.
  bool closed() const { return closed_; }

 private:
  bool readOnce(std::chrono::milliseconds wait);
  static int onTermProp(int prop, void* value, void* user);

  int master_ = -1;
  int columns_ = 80;
  pid_t child_ = -1;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  bool closed_ = false;
  std::uint64_t bytesRead_ = 0;
  int bells_ = 0;
  int waitStatus_ = 0;
  bool recording_ = false;
  std::string recorded_;
  rusage usage_{};
  std::function<void(std::chrono::steady_clock::time_point, std::size_t)> outputWatcher_;
};

using zq::utf8;

}  // namespace zq::e2e
