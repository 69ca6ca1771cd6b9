// SPDX-License-Identifier: MIT
// Keys as people type them and as terminals send them, through the real binary.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

using std::chrono::milliseconds;

TEST(Typing, KeysTypedDuringTheTitleCardKeepTheirOwnTiming) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(quiz.waitForText(10, "The Zephrolanic Quiz MK 2"));
  // Escape, and a letter a moment later: two keys, not Alt with the letter.
  quiz.send("\x1b");
  quiz.readFor(milliseconds(400));
  quiz.send("y");
  // The prompt takes the Escape and the information screen the letter, which shows it with no
  // other key. As one Alt key, the information screen would still be waiting.
  EXPECT_TRUE(quiz.waitForText(23, "...and, for programming advice"));
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

struct SequenceCase {
  const char* name;
  std::string sent;
};

TEST(Typing, CtrlDownAtAQuestionMovesTheBarOneOption) {
  PtySession quiz(QUIZ_BINARY, {"TERM=screen", "LANG=C.UTF-8"});
  ASSERT_TRUE(toFirstQuestion(quiz));
  quiz.send("\x1b[1;5B");
  EXPECT_TRUE(quiz.waitFor([&] { return highlightedOption(quiz) == 2; }))
      << "the bar is on " << highlightedOption(quiz);
  quiz.settle(milliseconds(100));
  EXPECT_EQ(highlightedOption(quiz), 2);
  EXPECT_EQ(quiz.rowText(17), "");
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(Typing, CtrlJAtAQuestionIsNotEnter) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(toFirstQuestion(quiz));
  quiz.send("\n");
  quiz.readFor(milliseconds(300));
  EXPECT_EQ(quiz.rowText(17), "");
  quiz.send("\r");
  EXPECT_TRUE(
      quiz.waitFor([&] { return quiz.rowText(17) == "Right." || quiz.rowText(17) == "Wrong."; }));
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(Typing, AKeyWithoutAPcKeyStillEndsTheScoreScreen) {
  const std::vector<SequenceCase> cases = {
      {"Euro", "\xe2\x82\xac"},
      {"ShiftUp", "\x1b[1;2A"},
  };
  for (const SequenceCase& c : cases) {
    PtySession quiz(QUIZ_BINARY);
    ASSERT_TRUE(throughOpening(quiz, "n")) << c.name;
    quiz.send("X");
    ASSERT_TRUE(quiz.waitForText(9, "Your Score")) << c.name;
    quiz.send(c.sent);
    EXPECT_EQ(quiz.waitForExit(), 0) << c.name;
  }
}

}  // namespace
}  // namespace zq::e2e
