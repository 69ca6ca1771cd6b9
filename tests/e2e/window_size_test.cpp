// SPDX-License-Identifier: MIT
// The quiz in windows of other sizes than 80x25.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

bool noticeShown(const PtySession& quiz) {
  return quiz.rowText(1).find("Please make this window at least 80 columns") != std::string::npos;
}

std::vector<std::string> optionRows(const PtySession& quiz) {
  std::vector<std::string> rows;
  for (int row = 11; row <= 15; ++row) {
    rows.push_back(quiz.rowText(row));
  }
  return rows;
}

TEST(WindowSize, ASmallWindowPausesTheQuizUntilItIsLargeEnoughAndKeepsTheKeys) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(toFirstQuestion(quiz));
  const std::vector<std::string> question = screenRows(quiz);
  quiz.resize(20, 60);
  ASSERT_TRUE(quiz.waitFor([&] { return noticeShown(quiz); }));
  // Enter while paused: answered only once the window is large again.
  quiz.send("\r");
  quiz.settle(std::chrono::milliseconds(200));
  EXPECT_TRUE(noticeShown(quiz));
  quiz.resize(25, 80);
  ASSERT_TRUE(quiz.waitFor([&] { return !quiz.rowText(17).empty() && !quiz.rowText(19).empty(); }));
  quiz.settle(std::chrono::milliseconds(50));
  const std::vector<std::string> answered = screenRows(quiz);
  for (const int row : {6, 7, 8, 10, 23}) {
    EXPECT_EQ(answered[static_cast<std::size_t>(row - 1)],
              question[static_cast<std::size_t>(row - 1)])
        << "row " << row;
  }
  EXPECT_TRUE(answered[16] == "Right." || answered[16] == "Wrong.") << answered[16];
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(WindowSize, ALargerWindowKeepsTheScreenAtTheTopLeftWithTheRestBlank) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(toFirstQuestion(quiz));
  const std::vector<std::string> question = screenRows(quiz);
  quiz.resize(30, 100);
  quiz.settle(std::chrono::milliseconds(300));
  EXPECT_EQ(screenRows(quiz), question);
  for (int row = 1; row <= 30; ++row) {
    const std::string wide = quiz.wideRowText(row);
    if (row > 25) {
      EXPECT_EQ(wide, "") << "row " << row;
    } else {
      EXPECT_EQ(wide, question[static_cast<std::size_t>(row - 1)]) << "row " << row;
    }
  }
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(WindowSize, TheLogoWaitsInASmallWindowAndGoesOnAfterwards) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(quiz.waitFor([&] { return quiz.onAlternateScreen(); }));
  quiz.resize(24, 80);
  ASSERT_TRUE(quiz.waitFor([&] { return noticeShown(quiz); }));
  quiz.send("y");  // typed during the pause, it answers the colour prompt later
  quiz.resize(25, 80);
  ASSERT_TRUE(quiz.waitForText(11, "Do you have a colour monitor? >>y"));
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(WindowSize, AfterALongPauseTheRevealBlinksAtOnce) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(toFirstQuestion(quiz));
  quiz.resize(20, 60);
  ASSERT_TRUE(quiz.waitFor([&] { return noticeShown(quiz); }));
  quiz.readFor(std::chrono::seconds(6));
  quiz.resize(25, 80);
  ASSERT_TRUE(quiz.waitFor([&] { return questionAwaitsAnswer(quiz); }));
  quiz.send("\r");
  ASSERT_TRUE(quiz.waitFor([&] { return !quiz.rowText(19).empty(); }));
  // Blinking shows and hides the right option about twice a second; the pause must not delay
  // it by its own length.
  const std::vector<std::string> before = optionRows(quiz);
  EXPECT_TRUE(quiz.waitFor([&] { return optionRows(quiz) != before; }, std::chrono::seconds(3)));
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(WindowSize, AWindowShrunkDuringTheTitleCardIsNoticedAtOnce) {
  PtySession quiz(QUIZ_BINARY);
  ASSERT_TRUE(quiz.waitForText(10, "The Zephrolanic Quiz MK 2"));
  quiz.resize(24, 80);
  bool promptBeforeNotice = false;
  ASSERT_TRUE(quiz.waitFor([&] {
    promptBeforeNotice =
        promptBeforeNotice || quiz.rowText(11).find("colour monitor") != std::string::npos;
    return noticeShown(quiz);
  }));
  EXPECT_FALSE(promptBeforeNotice);
  quiz.resize(25, 80);
  EXPECT_TRUE(quiz.waitForText(11, "Do you have a colour monitor? >>"));
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

// Nothing of the 80-column screen is drawn into a window too small for it at the end: where the
// terminal keeps the shell's screen apart, the shell's comes back untouched; elsewhere the notice
// stays, with the cursor below it.
TEST(WindowSize, EndingInASmallWindowLeavesNothingOfTheScreenInIt) {
  const std::string notice =
      std::string("Please make this window at least 80 columns wide and 25 rows high.")
          .substr(0, 60);
  struct Case {
    const char* terminal;
    std::vector<std::string> rowsLeft;
  };
  const std::vector<Case> cases = {
      {"xterm-256color", {}},
      {"linux", {notice, "The quiz waits until it is."}},
  };
  for (const Case& c : cases) {
    PtySession quiz(QUIZ_BINARY, {std::string("TERM=") + c.terminal, "LANG=C.UTF-8"});
    ASSERT_TRUE(toFirstQuestion(quiz)) << c.terminal;
    quiz.resize(20, 60);
    ASSERT_TRUE(quiz.waitFor([&] { return noticeShown(quiz); })) << c.terminal;
    quiz.sendSignal(SIGTERM);
    EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM) << c.terminal;
    for (int row = 1; row <= 20; ++row) {
      const auto index = static_cast<std::size_t>(row - 1);
      EXPECT_EQ(quiz.wideRowText(row), index < c.rowsLeft.size() ? c.rowsLeft[index] : "")
          << c.terminal << " row " << row;
    }
    EXPECT_EQ(quiz.cursorRow(), static_cast<int>(c.rowsLeft.size()) + 1) << c.terminal;
    EXPECT_TRUE(quiz.cursorVisible()) << c.terminal;
  }
}

}  // namespace
}  // namespace zq::e2e
