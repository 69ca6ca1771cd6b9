// SPDX-License-Identifier: MIT
// Shows every key the real terminal delivers, as the hexadecimal codes of its key text, one
// line per key, yellow on blue under a blinking 'ready'; Ctrl-D ends it, Ctrl-] crashes it. The
// end-to-end tests read it to check key decoding.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/curses_terminal.h"
#include "console/text_console.h"

int main() {
  std::setlocale(LC_CTYPE, "");
  zq::CursesTerminal terminal;
  zq::TextConsole console(terminal);
  console.clearScreen();
  console.setColour(7 + 16);  // blinking, so that the tests see the back end blink
  console.writeLine("ready");
  console.setColour(14, 1);
  for (;;) {
    console.waitForKey();
    const std::string key = console.pollKey();
    if (key == "\x04") {
      return 0;
    }
    if (key == "\x1d") {
      std::abort();  // Ctrl-]: a crash, to see the terminal restored
    }
    std::string line;
    for (const char c : key) {
      std::array<char, 4> hex{};
      std::snprintf(hex.data(), hex.size(), "%02X ", static_cast<unsigned char>(c));
      line += hex.data();
    }
    console.writeLine(line);
  }
}
