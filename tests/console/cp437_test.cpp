// SPDX-License-Identifier: MIT
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(Cp437, ShowsTheGlyphsTheQuizWrites) {
  struct Case {
    std::uint8_t code;
    char32_t glyph;
  };
  for (const Case c :
       {Case{0, U' '},    {' ', U' '},      {'A', U'A'},      {'~', U'~'},      {8, U'\u25D8'},
        {17, U'\u25C4'},  {24, U'\u2191'},  {25, U'\u2193'},  {27, U'\u2190'},  {127, U'\u2302'},
        {128, U'\u00C7'}, {179, U'\u2502'}, {191, U'\u2510'}, {192, U'\u2514'}, {196, U'\u2500'},
        {217, U'\u2518'}, {218, U'\u250C'}, {224, U'\u03B1'}, {254, U'\u25A0'}, {255, U'\u00A0'}}) {
    EXPECT_EQ(cp437ToUnicode(c.code), c.glyph) << "code " << int{c.code};
  }
}

TEST(Cp437, TypedCharactersFindTheirCodeAndOnlyThose) {
  for (int code = 128; code <= 255; ++code) {
    const auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code)));
    ASSERT_TRUE(back.has_value()) << "code " << code;
    EXPECT_EQ(*back, code);
  }
  EXPECT_EQ(unicodeToCp437(U'q'), 'q');
  EXPECT_FALSE(unicodeToCp437(U'\u20AC').has_value());  // the euro sign is not in the code page
  EXPECT_FALSE(unicodeToCp437(U'\u4E2D').has_value());
}

// A typed symbol must not become a control key (the note, 13, would be Enter); written text may.
TEST(Cp437, TheSymbolsOfTheLowCodesAreGlyphsOfTextButNoTypedKeys) {
  for (int code = 1; code <= 255; ++code) {
    if (code == ' ') {
      continue;
    }
    const char32_t glyph = cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_EQ(glyphCodeOf(glyph), code) << "code " << code;
    EXPECT_EQ(unicodeToCp437(glyph).has_value(), code >= ' ' && code != 127) << "code " << code;
  }
  EXPECT_FALSE(glyphCodeOf(U'\u20AC').has_value());
}

TEST(Cp437, EveryCodeHasALegibleAsciiStandIn) {
  for (int code = 0; code <= 255; ++code) {
    const char c = asciiStandIn(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(c >= ' ' && c <= '~') << "code " << code;
    if (code >= ' ' && code <= '~') {
      EXPECT_EQ(c, code);
    }
  }
  struct Case {
    std::uint8_t code;
    char ascii;
    char lineDrawing;
  };
  // The box, the arrows and the pointer of the question screen.
  for (const Case c : {Case{179, '|', 'x'},
                       {196, '-', 'q'},
                       {218, '+', 'l'},
                       {191, '+', 'k'},
                       {192, '+', 'm'},
                       {217, '+', 'j'},
                       {24, '^', '-'},
                       {25, 'v', '.'},
                       {17, '<', 0},
                       {130, 'e', 0},
                       {0, ' ', 0},
                       {'A', 'A', 0}}) {
    EXPECT_EQ(asciiStandIn(c.code), c.ascii) << "code " << int{c.code};
    EXPECT_EQ(alternateCharsetLetter(c.code), c.lineDrawing) << "code " << int{c.code};
  }
}

TEST(Cp437, LineTextIsUtf8OrAsciiAndKeepsItsLineBreaks) {
  const std::string_view text("Bl\x82riot \xB3 \x01 \x00 ~\n\x7F.", 18);
  EXPECT_EQ(cp437ToLineText(text, true), "Bl\u00E9riot \u2502 \u263A   ~\n\u2302.");
  EXPECT_EQ(cp437ToLineText(text, false), "Bleriot | o   ~\n^.");
}

}  // namespace
}  // namespace zq
