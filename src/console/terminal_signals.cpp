// SPDX-License-Identifier: MIT
#include "console/terminal_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>

#include "console/crash_guard.h"

namespace zq {

namespace {

// Every signal whose default action ends the program, other than the faults and the
// real-time ones.
constexpr std::array EXIT_SIGNALS = {
    SIGHUP,    SIGINT, SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM, SIGUSR1,
    SIGUSR2,   SIGIO,  SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// How long the orderly way out may take before it is cut short.
constexpr unsigned WAY_OUT_SECONDS = 1;

volatile std::sig_atomic_t exitSignal = 0;
volatile std::sig_atomic_t suspendRequested = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resized = 0;
std::array<int, 2> wakeUpPipe = {-1, -1};
std::array<struct sigaction, NSIG> previousActions{};
bool caught = false;

void wakeUp() {
  const int savedErrno = errno;  // a handler must leave errno as it found it
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(wakeUpPipe[1], &byte, 1);
  errno = savedErrno;
}

extern "C" void noteExitSignal(int signal) {
  if (exitSignal == 0) {
    exitSignal = signal;
    alarm(WAY_OUT_SECONDS);
    wakeUp();
  } else if (signal == SIGALRM) {
    // The deadline: the way out is stuck, most likely in a write the terminal does not take.
    restoreTerminalInHaste();
    endBySignal(exitSignal);
  }
}

extern "C" void noteSuspendRequest(int /*signal*/) {
  suspendRequested = 1;
  wakeUp();
}

extern "C" void noteContinue(int /*signal*/) {
  continued = 1;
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

void catchKeepingPrevious(int signal, void (*handler)(int)) {
  sigaction(signal, nullptr, &previousActions[static_cast<std::size_t>(signal)]);
  catchSignal(signal, handler);
}

void releaseSignal(int signal) {
  sigaction(signal, &previousActions[static_cast<std::size_t>(signal)], nullptr);
}

template <typename Action>
void forEachExitSignal(Action action) {
  for (const int signal : EXIT_SIGNALS) {
    action(signal);
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    action(signal);
  }
}

bool takeFlag(volatile std::sig_atomic_t& flag) {
  const bool set = flag != 0;
  flag = 0;
  return set;
}

sigset_t helperThreadSignals(std::initializer_list<int> takenByTheThread) {
  sigset_t blocked;
  sigfillset(&blocked);
  for (const int signal : CRASH_SIGNALS) {
    sigdelset(&blocked, signal);
  }
  for (const int signal : takenByTheThread) {
    sigdelset(&blocked, signal);
  }
  return blocked;
}

}  // namespace

void catchTerminalSignals() {
  // Non-blocking both ways: a handler never waits on a full pipe, and draining stops when empty.
  if (wakeUpPipe[0] < 0 && pipe2(wakeUpPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    wakeUpPipe = {-1, -1};
  }
  forEachExitSignal([](int signal) { catchKeepingPrevious(signal, noteExitSignal); });
  catchKeepingPrevious(SIGTSTP, noteSuspendRequest);
  catchKeepingPrevious(SIGCONT, noteContinue);
  catchKeepingPrevious(SIGWINCH, noteResize);
  caught = true;
}

void releaseTerminalSignals() {
  if (!caught) {
    return;
  }
  caught = false;
  alarm(0);
  forEachExitSignal(releaseSignal);
  for (const int signal : {SIGTSTP, SIGCONT, SIGWINCH}) {
    releaseSignal(signal);
  }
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

bool takeContinueNotice() {
  return takeFlag(continued);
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

void endBySignal(int signal) {
  catchSignal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);  // as a shell would report it, should the signal not end the program
}

HelperThreadSignals::HelperThreadSignals(std::initializer_list<int> takenByTheThread) {
  const sigset_t blocked = helperThreadSignals(takenByTheThread);
  pthread_sigmask(SIG_SETMASK, &blocked, &previous_);
}

HelperThreadSignals::~HelperThreadSignals() {
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace zq
