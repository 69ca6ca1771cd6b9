// SPDX-License-Identifier: MIT
// Prints the code points that show code page 437, one U+XXXX a line: the glyphs the page's
// font must keep when it is cut down.
#include <cstdio>

#include "console/cp437.h"

int main() {
  for (int code = 0; code < 256; ++code) {
    std::printf("U+%04X\n",
                static_cast<unsigned>(zq::cp437ToUnicode(static_cast<std::uint8_t>(code))));
  }
}
