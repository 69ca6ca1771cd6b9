// SPDX-License-Identifier: MIT
#include "console/line_terminal.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <thread>

namespace zq {

// Serves timing and sound without a screen: waits are plain sleeps, and a tone the speaker refuses
// becomes a bell.
int localHundredthsSinceMidnight() {
  timespec realTime{};
  clock_gettime(CLOCK_REALTIME, &realTime);
  tm local{};
  localtime_r(&realTime.tv_sec, &local);
  const int seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
  // At 01:02:03.456 this gives 372300 + 45 = 372345, cut off rather than rounded.
  return seconds * 100 + static_cast<int>(realTime.tv_nsec / 10'000'000);
}

bool LineTerminal::waitForKey(std::optional<TimePoint> deadline) {
  // Without a deadline it returns at once, as no key could end the wait.
  if (deadline) {
    sleepUntil(*deadline);
  }
  return false;
}

void LineTerminal::startTone(int hertz, Clock::duration length) {
  if (!speaker_.play(hertz, length)) {
    beep();
  }
}

void LineTerminal::beep() {
  if (isatty(STDOUT_FILENO) != 0) {
    std::fputc('\a', stdout);
    // The bell ends no line, so a line-buffered stdout would hold it back.
    std::fflush(stdout);
  }
}

void LineTerminal::sleepUntil(TimePoint time) {
  std::this_thread::sleep_until(time);
}

}  // namespace zq
