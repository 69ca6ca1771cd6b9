// SPDX-License-Identifier: MIT
// The opening screens as the real binary draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

TEST(Opening, TheLogoComesToRestThenTheTitleCardAndThePrompt) {
  PtySession quiz(QUIZ_BINARY);
  // Checked the moment it holds: the last word touches the floor before it rests, and a pause
  // for quiet could end with it in the air again.
  const auto wordsSideBySideOnRow23 = [&quiz] {
    const std::vector<std::string> rows = screenRows(quiz);
    return rows[22] == std::string(27, ' ') + "Tamrel Quonsel Software" &&
           std::all_of(rows.begin(), rows.begin() + 22,
                       [](const auto& row) { return row.empty(); });
  };
  EXPECT_TRUE(quiz.waitFor(wordsSideBySideOnRow23)) << testing::PrintToString(screenRows(quiz));
  ASSERT_TRUE(quiz.waitForText(10, "The Zephrolanic Quiz MK 2"));
  ASSERT_TRUE(quiz.waitForText(11, "Do you have a colour monitor? >>"));
  quiz.send("y");
  ASSERT_TRUE(quiz.waitForText(11, ">>y"));
  quiz.send("x");  // the information screen's key does not quit
  ASSERT_TRUE(quiz.waitForText(23, "...and, for programming advice"));
  EXPECT_EQ(quiz.rowText(1),
            "The Zephrolanic Quiz MK 2 presents 121 questions in random order on the topics");
  quiz.sendSignal(SIGTERM);
  EXPECT_EQ(quiz.waitForExit(), 128 + SIGTERM);
}

TEST(Opening, SkippedTheColourPromptIsTheFirstScreen) {
  PtySession quiz(QUIZ_BINARY, {}, {"--skip-opening"});
  quiz.recordOutput();
  ASSERT_TRUE(quiz.waitForText(11, std::string(24, ' ') + "Do you have a colour monitor? >>"));
  EXPECT_EQ(quiz.recordedOutput().find("Tamrel"), std::string::npos);
  EXPECT_EQ(quiz.recordedOutput().find("Zephrolanic"), std::string::npos);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(quiz.rowText(row).empty(), row != 11) << "row " << row;
  }
  EXPECT_TRUE(throughOpening(quiz, "n"));
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
}

}  // namespace
}  // namespace zq::e2e
