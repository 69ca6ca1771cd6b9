#include "console/exit_signals.h"

#include <csignal>
#include <initializer_list>

namespace zq {

namespace {

volatile std::sig_atomic_t exitSignal = 0;

extern "C" void noteExitSignal(int signal) {
  exitSignal = signal;
}

}  // namespace

void catchExitSignals() {
  struct sigaction action {};
  action.sa_handler = noteExitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait in the kernel must return and look
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    sigaction(signal, &action, nullptr);
  }
}

int pendingExitSignal() {
  return exitSignal;
}

}  // namespace zq
