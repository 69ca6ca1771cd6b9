// SPDX-License-Identifier: MIT
#include "console/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace zq {

namespace {

volatile std::sig_atomic_t exitSignal = 0;
volatile std::sig_atomic_t suspendRequested = 0;
volatile std::sig_atomic_t resized = 0;
std::array<int, 2> wakeUpPipe = {-1, -1};

void wakeUp() {
  const int savedErrno = errno;  // a handler must leave errno as it found it
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(wakeUpPipe[1], &byte, 1);
  errno = savedErrno;
}

extern "C" void noteExitSignal(int signal) {
  exitSignal = signal;
  wakeUp();
}

extern "C" void noteSuspendRequest(int /*signal*/) {
  suspendRequested = 1;
  wakeUp();
}

extern "C" void noteResize(int /*signal*/) {
  resized = 1;
  wakeUp();
}

void catchSignal(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a call in the kernel must return and look
  sigaction(signal, &action, nullptr);
}

bool takeFlag(volatile std::sig_atomic_t& flag) {
  const bool set = flag != 0;
  flag = 0;
  return set;
}

}  // namespace

void catchTerminalSignals() {
  // Non-blocking both ways: a handler never waits on a full pipe, and draining stops when empty.
  if (wakeUpPipe[0] < 0 && pipe2(wakeUpPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    wakeUpPipe = {-1, -1};
  }
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    catchSignal(signal, noteExitSignal);
  }
  catchSignal(SIGTSTP, noteSuspendRequest);
  catchSignal(SIGWINCH, noteResize);
}

int wakeUpFd() {
  return wakeUpPipe[0];
}

void drainWakeUps() {
  std::array<char, 64> bytes{};
  while (read(wakeUpPipe[0], bytes.data(), bytes.size()) > 0) {
  }
}

bool takeSuspendRequest() {
  return takeFlag(suspendRequested);
}

bool takeResizeNotice() {
  return takeFlag(resized);
}

void suspendAsAsked() {
  // The default action stops the process, unless the kernel drops it for an orphaned group.
  catchSignal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  catchSignal(SIGTSTP, noteSuspendRequest);
}

int pendingExitSignal() {
  return exitSignal;
}

}  // namespace zq
