#include "console/exit_signals.h"

#include <csignal>
#include <initializer_list>

namespace zq {

namespace {

volatile std::sig_atomic_t exitSignal = 0;
volatile std::sig_atomic_t suspendRequested = 0;

extern "C" void noteExitSignal(int signal) {
  exitSignal = signal;
}

extern "C" void noteSuspendRequest(int /*signal*/) {
  suspendRequested = 1;
}

void catchSignal(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait in the kernel must return and look
  sigaction(signal, &action, nullptr);
}

}  // namespace

void catchExitSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    catchSignal(signal, noteExitSignal);
  }
  catchSignal(SIGTSTP, noteSuspendRequest);
}

bool takeSuspendRequest() {
  const bool requested = suspendRequested != 0;
  suspendRequested = 0;
  return requested;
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
