// SPDX-License-Identifier: MIT
// The page's key reports as the game receives them. Run under Node: ctest --test-dir
// build/web-build.
#include <cstdio>

#include "console/key.h"
#include "web_terminal.h"

namespace {

constexpr std::int32_t TYPED = 1 << 30;
int failures = 0;

void expect(std::int32_t report, zq::Key wanted, const char* what) {
  const zq::Key got = zq::pcKeyFromPage(report);
  if (!(got == wanted)) {
    std::printf("%s: got character %d scan code %d, wanted %d and %d\n", what, got.character,
                got.scanCode, wanted.character, wanted.scanCode);
    ++failures;
  }
}

}  // namespace

int main() {
  expect(TYPED | 'y', zq::characterKey('y'), "a typed letter");
  expect(TYPED | 0xE9, zq::characterKey(130), "e acute, through code page 437");
  expect(TYPED | 0x2591, zq::characterKey(176), "a shade block");
  expect(TYPED | 0x20AC, zq::NO_PC_KEY, "the euro sign, which the code page lacks");
  expect(TYPED | 0x1F600, zq::NO_PC_KEY, "a character beyond the basic plane");
  expect(13, zq::characterKey(13), "Enter");
  expect(3, zq::characterKey(3), "Ctrl+C");
  expect(zq::scan::UP << 8, zq::extendedKey(zq::scan::UP), "Up");
  expect(zq::scan::CTRL_PAGE_UP << 8, zq::extendedKey(zq::scan::CTRL_PAGE_UP), "Ctrl+Page Up");
  expect(0, zq::NO_PC_KEY, "a key the PC did not have");
  return failures == 0 ? 0 : 1;
}
