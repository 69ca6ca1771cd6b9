// SPDX-License-Identifier: MIT
#include "console/frame_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

// Readable codes: moves as <row,column>, colours as {fg/bg}, line drawing as [ and ].
TerminalCodes readableCodes(bool unicode = true, bool writeLastCell = true) {
  TerminalCodes codes;
  codes.moveTo = [](int row, int column) {
    return "<" + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  codes.changeColours = [](std::optional<Cell> from, const Cell& to) {
    std::string out = "{";
    if (!from || from->foreground != to.foreground) {
      out += std::to_string(to.foreground);
    }
    out += "/";
    if (!from || from->background != to.background) {
      out += std::to_string(to.background);
    }
    return out + "}";
  };
  codes.unicode = unicode;
  codes.enterLineDrawing = "[";
  codes.exitLineDrawing = "]";
  codes.lineDrawing['q'] = 'Q';
  codes.lineDrawing['x'] = 'X';
  codes.writeLastCell = writeLastCell;
  return codes;
}

void put(ScreenGrid& grid, int row, int column, std::string_view text, std::uint8_t fg = 7,
         std::uint8_t bg = 0) {
  for (const char c : text) {
    grid.at(row, column++) = Cell{static_cast<std::uint8_t>(c), fg, bg, false};
  }
}

TEST(FrameWriter, SendsOnlyTheChangedRunsWithAMoveEachAndColoursWhereTheyChange) {
  FrameWriter writer(readableCodes());
  ScreenGrid screen;
  writer.update(screen);  // the first frame draws everything
  put(screen, 3, 10, "Right.");
  put(screen, 3, 20, "ok", 14, 1);
  put(screen, 4, 1, "x", 14, 1);
  // The colours of the first frame are still the terminal's: only the new ones are sent.
  EXPECT_EQ(writer.update(screen), "<3,10>Right.<3,20>{14/1}ok<4,1>x");
  EXPECT_EQ(writer.update(screen), "");  // nothing changed, nothing sent
  put(screen, 3, 11, "I");
  EXPECT_EQ(writer.update(screen), "<3,11>{7/0}I");  // back from yellow on blue
}

TEST(FrameWriter, AFrameEndsWithTheCursorWhereItIsAskedFor) {
  FrameWriter writer(readableCodes());
  ScreenGrid screen;
  writer.update(screen);
  put(screen, 11, 31, "Ailerons");
  EXPECT_EQ(writer.update(screen, ScreenPlace{11, 31}), "<11,31>Ailerons<11,31>");
  EXPECT_EQ(writer.update(screen, ScreenPlace{11, 31}), "");  // it is there already
  EXPECT_EQ(writer.update(screen, ScreenPlace{17, 1}), "<17,1>");
  put(screen, 17, 1, "Wrong.");
  // The cells continue from the cursor, which then goes back.
  EXPECT_EQ(writer.update(screen, ScreenPlace{17, 1}), "Wrong.<17,1>");
}

TEST(FrameWriter, ABlankThatOnlyChangesItsForegroundLooksTheSameAndIsNotSent) {
  FrameWriter writer(readableCodes());
  ScreenGrid screen;
  writer.update(screen);
  put(screen, 2, 1, "  ", 12, 0);                  // blanks in another foreground: invisible
  put(screen, 2, 3, " ", 12, 4);                   // a blank on another background: visible
  EXPECT_EQ(writer.update(screen), "<2,3>{/4} ");  // the background alone
}

TEST(FrameWriter, AfterTheLastColumnTheNextCellIsReachedByAMove) {
  FrameWriter writer(readableCodes());
  ScreenGrid screen;
  writer.update(screen);
  put(screen, 5, 80, "a");
  put(screen, 6, 1, "b");
  EXPECT_EQ(writer.update(screen), "<5,80>a<6,1>b");
}

TEST(FrameWriter, ForgettingDrawsEverythingAgainWithColoursAnew) {
  FrameWriter writer(readableCodes());
  ScreenGrid screen;
  writer.update(screen);
  writer.forget();
  const std::string all = writer.update(screen);
  EXPECT_EQ(all.substr(0, 11), "<1,1>{7/0} ");
  // A move and the colours once, a move for each later row, and the 2,000 cells.
  EXPECT_EQ(all.size(),
            5U + 5 + 8 * std::string("<2,1>").size() + 16 * std::string("<10,1>").size() + 25 * 80);
}

TEST(FrameWriter, UnicodeGlyphsOrLineDrawingAndAsciiOutsideUtf8) {
  ScreenGrid screen;
  put(screen, 1, 1,
      "\xC4\xB3\x18"
      "e");
  FrameWriter unicode(readableCodes(true));
  unicode.update(ScreenGrid{});
  EXPECT_EQ(unicode.update(screen), "<1,1>\u2500\u2502\u2191e");
  FrameWriter ascii(readableCodes(false));
  ascii.update(ScreenGrid{});
  // The arrow has no line-drawing character here, so it falls back to ASCII.
  EXPECT_EQ(ascii.update(screen), "<1,1>[QX]^e");
  put(screen, 2, 1, "\xC4");
  EXPECT_EQ(ascii.update(screen), "<2,1>[Q");
  EXPECT_EQ(ascii.finish(), "]");
}

TEST(FrameWriter, LeavesTheBottomRightCellWhereWritingItWouldScroll) {
  ScreenGrid screen;
  put(screen, 25, 79, "ab");
  FrameWriter careful(readableCodes(true, false));
  careful.update(ScreenGrid{});
  EXPECT_EQ(careful.update(screen), "<25,79>a");
  FrameWriter plain(readableCodes(true, true));
  plain.update(ScreenGrid{});
  EXPECT_EQ(plain.update(screen), "<25,79>ab");
}

TEST(FrameWriter, TheLastScreenAsLinesStopsAtItsLastRowThatShowsAnything) {
  TerminalCodes codes = readableCodes();
  codes.plain = "|";
  ScreenGrid screen;
  put(screen, 1, 1, "Your", 10, 0);
  put(screen, 3, 78, "ab", 10, 1);
  const std::string lines = screenAsLines(screen, codes);
  const std::string blanks(76, ' ');
  // Each line starts with its colours; rows 4 to 25 are blank and left out.
  EXPECT_EQ(lines, "{10/0}Your{7/}" + blanks + "|\n" + "{7/0}" + std::string(80, ' ') + "|\n" +
                       "{7/0}" + std::string(77, ' ') + "{10/1}ab{7/0} |\n");
}

}  // namespace
}  // namespace zq
