// SPDX-License-Identifier: MIT
#include "console/colour_mapping.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(ColourMapping, CgaColoursTakeTheirNearestFixedXtermEntries) {
  // 00, 55, AA and FF are nearest to the cube levels 00, 5F, AF and FF; the greys find the
  // grey ramp.
  struct Case {
    std::uint8_t pc;
    short xterm;
  };
  for (const Case c : {Case{0, 16},
                       {1, 19},
                       {2, 34},
                       {4, 124},
                       {6, 130},
                       {7, 248},
                       {8, 240},
                       {9, 63},
                       {14, 227},
                       {15, 231}}) {
    EXPECT_EQ(nearestXtermColour(c.pc), c.xterm) << "colour " << int{c.pc};
    EXPECT_EQ(terminalColour(c.pc, 256).index, c.xterm);
  }
}

TEST(ColourMapping, FewerColoursUseTheAnsiOrder) {
  struct Case {
    std::uint8_t pc;
    int colours;
    short index;
    bool bold;
  };
  for (const Case c : {Case{1, 16, 4, false},
                       {4, 16, 1, false},
                       {6, 16, 3, false},
                       {3, 16, 6, false},
                       {9, 16, 12, false},
                       {15, 16, 15, false},
                       {1, 8, 4, false},
                       {12, 8, 1, true},
                       {7, 8, 7, false}}) {
    const TerminalColour colour = terminalColour(c.pc, c.colours);
    EXPECT_EQ(colour.index, c.index) << "colour " << int{c.pc} << " of " << c.colours;
    EXPECT_EQ(colour.bold, c.bold) << "colour " << int{c.pc} << " of " << c.colours;
  }
}

}  // namespace
}  // namespace zq
