// The quiz in windows of other sizes than 80x25.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

std::vector<std::string> screenRows(const PtySession& quiz) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) {
    rows.push_back(quiz.rowText(row));
  }
  return rows;
}

bool noticeShown(const PtySession& quiz) {
  return quiz.rowText(1).find("Please make this window at least 80 columns") != std::string::npos;
}

// At the first question, its screen complete.
void toFirstQuestion(PtySession& quiz) {
  ASSERT_TRUE(throughOpening(quiz, "y"));
  quiz.send("n");
  ASSERT_TRUE(quiz.waitForText(23, "to confirm choice"));
  quiz.settle(std::chrono::milliseconds(50));
}

TEST(WindowSize, ASmallWindowPausesTheQuizUntilItIsLargeEnoughAndKeepsTheKeys) {
  PtySession quiz(QUIZ_BINARY);
  toFirstQuestion(quiz);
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
  toFirstQuestion(quiz);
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

}  // namespace
}  // namespace zq::e2e
