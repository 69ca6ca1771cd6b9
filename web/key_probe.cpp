// SPDX-License-Identifier: MIT
// The page's back end with a probe in place of the quiz: each key the page delivers is shown as
// the hexadecimal codes of its key text, one line per key, under a blinking 'ready'. After each
// key it is busy for a moment, so that keys typed meanwhile have to wait in the queue. The
// browser tests read it to check the page's keys.
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "console/text_console.h"
#include "web_terminal.h"

namespace {

constexpr auto BUSY = std::chrono::milliseconds(150);

std::string hexCodes(const std::string& key) {
  std::string line;
  for (const char c : key) {
    std::array<char, 4> hex{};
    std::snprintf(hex.data(), hex.size(), "%02X ", static_cast<unsigned char>(c));
    line += hex.data();
  }
  return line;
}

}  // namespace

int main() {
  zq::WebTerminal terminal;
  zq::TextConsole console(terminal);
  console.clearScreen();
  console.setColour(7 + 16);
  console.writeLine("ready");
  console.setColour(14, 1);
  for (;;) {
    console.waitForKey();
    const std::string key = console.pollKey();
    console.waitUntil(console.now() + BUSY);
    console.writeLine(hexCodes(key));
  }
}
