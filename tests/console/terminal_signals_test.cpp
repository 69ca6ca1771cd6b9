// SPDX-License-Identifier: MIT
#include "console/terminal_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "console/crash_guard.h"

namespace zq {
namespace {

sigset_t currentMask() {
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  return mask;
}

// A helper thread that blocks a crash's signal dies of the crash with the crash guard skipped,
// the terminal left raw; one that takes any other signal steals it from the game's thread.
TEST(HelperThreadSignals, AThreadStartedUnderThemTakesOnlyTheCrashesAndTheSignalsNamed) {
  const sigset_t before = currentMask();
  sigset_t inThread;
  sigemptyset(&inThread);
  {
    const HelperThreadSignals signals({SIGTTIN});
    std::thread([&] { inThread = currentMask(); }).join();
  }
  for (const int signal : CRASH_SIGNALS) {
    EXPECT_EQ(sigismember(&inThread, signal), 0) << strsignal(signal);
  }
  EXPECT_EQ(sigismember(&inThread, SIGTTIN), 0);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGTSTP, SIGTTOU,
                           SIGCONT, SIGWINCH, SIGRTMIN}) {
    EXPECT_EQ(sigismember(&inThread, signal), 1) << strsignal(signal);
  }
  const sigset_t after = currentMask();
  for (int signal = 1; signal < NSIG; ++signal) {
    EXPECT_EQ(sigismember(&after, signal), sigismember(&before, signal)) << strsignal(signal);
  }
}

}  // namespace
}  // namespace zq
