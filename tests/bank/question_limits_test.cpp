// SPDX-License-Identifier: MIT
#include "bank/question_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

// Checks how a text is measured against the limit of its kind, and the messages for texts and
// words that are too long; the longest word comes out the same whether or not the kind is laid out
// on rows.
TEST(QuestionLimits, TextsLaidOutOnRowsCountThePaddingOfTheirRowsTheOthersOnlyTheirCharacters) {
  // "bbb" does not fit after 78 characters and a space: it moves down, leaving two spaces.
  const std::string wrapping = std::string(78, 'a') + " bbb";
  struct Case {
    TextKind kind;
    std::size_t length;
  };
  // The text has 78 + 1 + 3 = 82 characters. On rows of 80, "bbb" starts the second row, so the
  // length is 80 + 3 = 83.
  for (const auto& [kind, length] :
       {Case{TextKind::question, 83}, Case{TextKind::explanation, 83}, Case{TextKind::option, 82},
        Case{TextKind::title, 82}, Case{TextKind::feedback, 82}, Case{TextKind::category, 82}}) {
    const MeasuredText measured = measure(kind, wrapping);
    EXPECT_EQ(measured.length, length) << limitOf(kind).name;
    EXPECT_EQ(measured.longestWord, 78U) << limitOf(kind).name;
  }
}

TEST(QuestionLimits, MessagesNameTheTextItsLengthAndTheLimit) {
  EXPECT_EQ(overLimitMessage(TextKind::feedback, 74),
            "the feedback is 74 characters long; at most 73 fit");
  EXPECT_EQ(overLimitMessage(TextKind::question, 250),
            "the question is 250 characters once laid out on the screen; at most 240 fit");
  EXPECT_EQ(wordTooLongMessage(81),
            "a word of 81 characters is longer than a screen row of 80; break it with a space");
}

}  // namespace
}  // namespace zq
