// SPDX-License-Identifier: MIT
#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq {
namespace {

// Every byte through one decoder, as the terminal's reads would bring them.
std::u32string decoded(const std::vector<std::string>& reads) {
  // One decoder serves all the reads, so a lead byte from one read waits for its continuation in
  // the next.
  Utf8Decoder decoder;
  std::u32string out;
  for (const std::string& read : reads) {
    for (const char byte : read) {
      if (const auto c = decoder.take(static_cast<std::uint8_t>(byte))) {
        out += *c;
      }
    }
  }
  return out;
}

TEST(Utf8Decoder, WellFormedCharactersOfEveryLengthComeThrough) {
  EXPECT_EQ(decoded({"a\r\x1b"}), U"a\r\x1b");
  EXPECT_EQ(decoded({"\xc3\xa9\xe2\x96\x88\xf0\x9f\x98\x80"}), U"\u00e9\u2588\U0001F600");
  // These bytes encode the last code point there is, so a limit set one too low would drop it.
  EXPECT_EQ(decoded({"\xf4\x8f\xbf\xbf"}), U"\U0010FFFF");
}

TEST(Utf8Decoder, ACharacterSplitBetweenReadsStillArrives) {
  EXPECT_EQ(decoded({"\xc3", "\xa9"}), U"\u00e9");
  EXPECT_EQ(decoded({"\xe2", "\x96", "\x88x"}), U"\u2588x");
}

TEST(Utf8Decoder, AMalformedSequenceIsDroppedAndTheKeysAfterItKept) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string kept;
  };
  // Literals are split where a hex digit follows an escape, because \x takes in every hex digit
  // after it: "\xc3a" would be one escape too large for a char. The refused forms would otherwise
  // decode to real values: c0 8d to 0x0D, which is the Return key, e0 80 af to 0x2F, ed a0 80 to
  // 0xD800 and f4 90 80 80 to 0x110000, one past the last code point.
  const std::vector<Case> cases = {
      {"stray continuation", "\x80\x04", U"\x04"},
      {"byte never in UTF-8", "\xff\r", U"\r"},
      {"lead cut short by a key",
       "\xc3"
       "a",
       U"a"},
      {"continuation after the key that broke a lead",
       "\xc3"
       "a\xa9",
       U"a"},
      {"three-byte lead cut short", "\xe2\x82\r", U"\r"},
      {"lead cut short by another lead", "\xe2\xc3\xa9", U"\u00e9"},
      {"overlong carriage return",
       "\xc0\x8d"
       "1",
       U"1"},
      {"overlong in three bytes",
       "\xe0\x80\xaf"
       "2",
       U"2"},
      {"surrogate",
       "\xed\xa0\x80"
       "3",
       U"3"},
      {"beyond Unicode",
       "\xf4\x90\x80\x80\xf5\x80"
       "4",
       U"4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decoded({c.bytes}), c.kept) << c.name;
  }
}

}  // namespace
}  // namespace zq
