// SPDX-License-Identifier: MIT
// Whole games through the real binary in a pseudo-terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

// The question's text as shown on rows 6 to 8.
std::string questionOnScreen(const PtySession& quiz) {
  return quiz.rowText(6) + "|" + quiz.rowText(7) + "|" + quiz.rowText(8);
}

TEST(WholeGame, PlaysAll121QuestionsWithoutARepeatAndEndsOnTheScoreScreen) {
  // No sound device opens without ALSA's configuration: every verdict rings the bell instead.
  PtySession quiz(QUIZ_BINARY,
                  {"TERM=xterm-256color", "LANG=C.UTF-8", "ALSA_CONFIG_PATH=/nonexistent"});
  ASSERT_TRUE(throughOpening(quiz, "y"));
  std::set<std::string> seen;
  int rights = 0;
  for (int question = 1; question <= 121; ++question) {
    quiz.send("n");
    ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }))
        << "question " << question;
    quiz.settle(std::chrono::milliseconds(30));  // the rest of the update, if it came in pieces
    EXPECT_TRUE(seen.insert(questionOnScreen(quiz)).second)
        << "repeated: " << questionOnScreen(quiz);
    // Alternate between the first and the second option.
    quiz.send(question % 2 == 0 ? "2\r" : "\r");
    ASSERT_TRUE(quiz.waitFor([&] {
      return !quiz.rowText(17).empty() && !quiz.rowText(19).empty();
    })) << "question "
        << question;
    const std::string verdict = quiz.rowText(17);
    ASSERT_TRUE(verdict == "Right." || verdict == "Wrong.") << verdict;
    rights += verdict == "Right." ? 1 : 0;
  }
  quiz.send("n");
  ASSERT_TRUE(quiz.waitForText(13, "121"));
  quiz.settle(std::chrono::milliseconds(30));
  EXPECT_EQ(quiz.rowText(9), std::string(34, ' ') + "Your Score");
  EXPECT_EQ(quiz.rowText(11), std::string(rights > 99 ? 35 : 36, ' ') + std::to_string(rights));
  EXPECT_EQ(quiz.rowText(13), std::string(35, ' ') + "121");
  quiz.send("n");
  EXPECT_EQ(quiz.waitForExit(), 0);
  EXPECT_EQ(seen.size(), 121U);
  EXPECT_EQ(quiz.bells(), 121);
}

TEST(WholeGame, OutsideUtf8TheBoxUsesTheTerminalsLineDrawingAndTheArrowsAscii) {
  PtySession quiz(QUIZ_BINARY, {"TERM=xterm-256color", "LANG=C"});
  ASSERT_TRUE(throughOpening(quiz, "n"));
  quiz.send("n");
  ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }));
  quiz.settle(std::chrono::milliseconds(30));
  const std::string help = quiz.rowText(23);
  EXPECT_EQ(help.substr(0, 25), "    ([^], [v] or [1] to [");
  EXPECT_NE(help.find("[<\u2500\u2518] to confirm choice, [X] to exit)"), std::string::npos)
      << help;
  int left = 1;
  while (left < 80 && quiz.cell(10, left).character != U'\u250C') {
    ++left;
  }
  EXPECT_LT(left, 80) << quiz.rowText(10);
  EXPECT_EQ(quiz.cell(11, left).character, U'\u2502');
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

// For screen readers and braille displays that follow the cursor, hidden as it is.
TEST(WholeGame, TheCursorStandsAtThePromptsAnswerOnTheBarAndThenOnTheVerdict) {
  PtySession quiz(QUIZ_BINARY, {}, {"--skip-opening"});
  const auto cursorAt = [&](int row, int column) {
    quiz.settle(std::chrono::milliseconds(50));
    return quiz.cursorRow() == row && quiz.cursorColumn() == column;
  };
  ASSERT_TRUE(quiz.waitForText(11, "Do you have a colour monitor? >>"));
  EXPECT_TRUE(cursorAt(11, 57));
  ASSERT_TRUE(throughOpening(quiz, "y"));
  quiz.send("n");
  ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }));
  int number = 1;  // the first option's number, where its text begins
  while (number < 80 && quiz.cell(11, number).character != U'1') {
    ++number;
  }
  EXPECT_TRUE(cursorAt(11, number)) << quiz.cursorRow() << "," << quiz.cursorColumn();
  quiz.send("2");
  ASSERT_TRUE(quiz.waitFor([&] { return highlightedOption(quiz) == 2; }));
  EXPECT_TRUE(cursorAt(12, number)) << quiz.cursorRow() << "," << quiz.cursorColumn();
  quiz.send("\r");
  ASSERT_TRUE(quiz.waitFor([&] { return !quiz.rowText(19).empty(); }));
  EXPECT_TRUE(cursorAt(17, 1)) << quiz.cursorRow() << "," << quiz.cursorColumn();
  quiz.readFor(std::chrono::milliseconds(600));  // the right answer blinks meanwhile
  EXPECT_TRUE(cursorAt(17, 1)) << quiz.cursorRow() << "," << quiz.cursorColumn();
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
}

}  // namespace
}  // namespace zq::e2e
