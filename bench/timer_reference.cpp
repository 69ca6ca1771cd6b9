// SPDX-License-Identifier: MIT
// A program that wakes twice a second and changes one cell, as a blinking cursor would: the
// cost the benchmark compares the quiz's blinking with.
#include <poll.h>
#include <unistd.h>

int main() {
  const char ready[] = "ready\r\n";
  (void)!write(STDOUT_FILENO, ready, sizeof ready - 1);
  bool shown = false;
  for (;;) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 500) > 0) {
      return 0;
    }
    shown = !shown;
    (void)!write(STDOUT_FILENO, shown ? "\x1b[1;1HX" : "\x1b[1;1H ", 7);
  }
}
