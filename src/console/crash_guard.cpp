// SPDX-License-Identifier: MIT
#include "console/crash_guard.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace zq {

namespace {

constexpr std::array<int, 5> CRASH_SIGNALS = {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE};

termios savedModes{};
std::array<char, 256> resetBytes{};
std::size_t resetLength = 0;
std::array<struct sigaction, 32> previousActions{};

extern "C" void restoreTerminalOnCrash(int signal, siginfo_t* info, void* /*context*/) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, resetBytes.data(), resetLength);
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
  struct sigaction action {};
  action.sa_sigaction = restoreTerminalOnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  for (const int signal : CRASH_SIGNALS) {
    sigaction(signal, &action, &previousActions[static_cast<std::size_t>(signal)]);
  }
}

}  // namespace zq
