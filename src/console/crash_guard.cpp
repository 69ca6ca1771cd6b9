// SPDX-License-Identifier: MIT
#include "console/crash_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace zq {

namespace {

volatile std::sig_atomic_t guarded = 0;
termios savedModes{};
std::array<char, 256> resetBytes{};
std::size_t resetLength = 0;
std::array<struct sigaction, NSIG> previousActions{};

// A write that returns rather than wait for a terminal that has stopped reading. The flag is
// the shell's too, so it goes back at once; the shell waits for us meanwhile.
void writeWithoutWaiting(const char* bytes, std::size_t length) {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags < 0) {
    return;
  }
  fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, bytes, length);
  fcntl(STDOUT_FILENO, F_SETFL, flags);
}

extern "C" void restoreTerminalOnCrash(int signal, siginfo_t* info, void* /*context*/) {
  restoreTerminalInHaste();
  // Whoever handled the signal before us (the default, or a sanitizer) has it next: a fault
  // strikes again on return, and a sent signal is sent again.
  sigaction(signal, &previousActions[static_cast<std::size_t>(signal)], nullptr);
  if (info == nullptr || info->si_code <= 0) {
    raise(signal);
  }
}

}  // namespace

void guardTerminalAgainstCrashes(const termios& shellModes, std::string_view resetSequence) {
  savedModes = shellModes;
  resetLength = std::min(resetSequence.size(), resetBytes.size());
  std::copy_n(resetSequence.begin(), resetLength, resetBytes.begin());
  guarded = 1;
  struct sigaction action {};
  action.sa_sigaction = restoreTerminalOnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  for (const int signal : CRASH_SIGNALS) {
    sigaction(signal, &action, &previousActions[static_cast<std::size_t>(signal)]);
  }
}

void restoreTerminalInHaste() {
  if (guarded == 0) {
    return;
  }
  // What was typed for the quiz is not the shell's; and the modes are not to wait for output
  // that may never drain.
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  writeWithoutWaiting(resetBytes.data(), resetLength);
}

}  // namespace zq
