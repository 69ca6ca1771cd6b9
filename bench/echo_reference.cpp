// SPDX-License-Identifier: MIT
// The least a terminal program can do for a key: take the byte in raw mode and write it back.
// The benchmark times this round trip beside the quiz's.
#include <termios.h>
#include <unistd.h>

int main() {
  termios modes{};
  tcgetattr(STDIN_FILENO, &modes);
  const termios saved = modes;
  cfmakeraw(&modes);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  const char ready[] = "ready\r\n";
  (void)!write(STDOUT_FILENO, ready, sizeof ready - 1);
  char byte = 0;
  while (read(STDIN_FILENO, &byte, 1) == 1 && byte != 4) {
    (void)!write(STDOUT_FILENO, &byte, 1);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return 0;
}
