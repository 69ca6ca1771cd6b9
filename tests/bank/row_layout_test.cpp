// SPDX-License-Identifier: MIT
#include "bank/row_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

std::string words(int count, char letter, std::size_t length) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += (i == 0 ? "" : " ") + std::string(length, letter);
  }
  return text;
}

TEST(RowLayout, FillsARowOutSoTheNextWordStartsTheNextRow) {
  const LaidOutText laidOut = layOutForRows(
      "Elevators are the controlling surfaces of the horizontal stabilizer, and are used to "
      "pitch the aircraft up or down about the lateral axis.");
  EXPECT_EQ(laidOut.view(),
            "Elevators are the controlling surfaces of the horizontal stabilizer, and are    used "
            "to pitch the aircraft up or down about the lateral axis.");
  EXPECT_EQ(laidOut.length, 141U);
}

TEST(RowLayout, AWordEndingAtARowEndIsFollowedAtOnceByTheNext) {
  const std::string exact = std::string(75, 'c') + " dddd eee";  // "dddd" ends at column 80
  EXPECT_EQ(layOutForRows(exact).view(), std::string(75, 'c') + " dddd" + "eee");
}

TEST(RowLayout, AWordThatWouldCrossTheEndMovesDown) {
  const std::string text = std::string(77, 'c') + " dddd";
  EXPECT_EQ(layOutForRows(text).view(), std::string(77, 'c') + "   " + "dddd");
  // The same happens at the end of the second row.
  EXPECT_EQ(layOutForRows(std::string(80, 'e') + " " + std::string(77, 'f') + " gggg").view(),
            std::string(80, 'e') + std::string(77, 'f') + "   gggg");
}

TEST(RowLayout, ReportsTextsThatOverflowTheFieldAndOverlongWords) {
  const LaidOutText overflow = layOutForRows(words(50, 'h', 5));
  // Thirteen five-letter words fill a row to 77, and the row is padded to 80.
  EXPECT_EQ(overflow.length, 3U * 80 + 11 * 6 - 1);
  EXPECT_EQ(overflow.view().size(), 240U);
  EXPECT_FALSE(overflow.wordLongerThanRow);
  EXPECT_TRUE(layOutForRows("a " + std::string(81, 'i')).wordLongerThanRow);
  EXPECT_FALSE(layOutForRows(std::string(80, 'i')).wordLongerThanRow);
}

}  // namespace
}  // namespace zq
