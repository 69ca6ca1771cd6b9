// SPDX-License-Identifier: MIT
// What each kind of terminal gets: its colours, its screens, and a refusal where it cannot show
// the quiz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

TEST(TerminalKinds, DirectColourTerminalsGetTheExactCgaColours) {
  const std::vector<std::vector<std::string>> environments = {
      {"TERM=xterm-256color", "COLORTERM=truecolor", "LANG=C.UTF-8"},
      {"TERM=xterm-256color", "COLORTERM=24bit", "LANG=C.UTF-8"},
      {"TERM=xterm-direct", "LANG=C.UTF-8"},  // says so in its description
  };
  for (const std::vector<std::string>& environment : environments) {
    PtySession probe(KEY_PROBE_BINARY, environment);
    ASSERT_TRUE(probe.waitForText(1, "ready")) << environment[1];
    probe.send("x");
    ASSERT_TRUE(probe.waitForText(2, "78")) << environment[1];
    EXPECT_EQ(probe.cell(2, 1).foregroundRgb, 0xFFFF55) << environment[1];  // yellow
    EXPECT_EQ(probe.cell(2, 1).backgroundRgb, 0x0000AA) << environment[1];  // blue
    EXPECT_EQ(probe.cell(1, 1).foregroundRgb, 0xAAAAAA) << environment[1];  // light grey
    EXPECT_EQ(probe.cell(1, 1).backgroundRgb, 0x000000) << environment[1];
    probe.send("\x04");
    EXPECT_EQ(probe.waitForExit(), 0) << environment[1];
  }
}

TEST(TerminalKinds, WithoutAnAlternateScreenTheScoreStaysWhereItWasSeen) {
  PtySession quiz(QUIZ_BINARY, {"TERM=linux", "LANG=C.UTF-8"});
  ASSERT_TRUE(throughOpening(quiz, "n"));
  EXPECT_FALSE(quiz.onAlternateScreen());
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
  EXPECT_EQ(quiz.rowText(9), std::string(34, ' ') + "Your Score");
  EXPECT_EQ(quiz.rowText(11), std::string(36, ' ') + "0");
  EXPECT_EQ(quiz.rowText(15).substr(6, 6), "Ground");
  EXPECT_EQ(quiz.rowText(16), "");
  EXPECT_EQ(quiz.cursorRow(), 16);
  EXPECT_TRUE(quiz.cursorVisible());
}

TEST(TerminalKinds, ATerminalThatCannotMoveItsCursorIsRefused) {
  PtySession quiz(QUIZ_BINARY, {"TERM=dumb", "LANG=C.UTF-8"});
  EXPECT_EQ(quiz.waitForExit(), 1);
  EXPECT_EQ(quiz.rowText(1), "zephrolanic-quiz: the terminal type 'dumb' cannot move its cursor");
  EXPECT_EQ(quiz.rowText(2), "");
  EXPECT_EQ(quiz.bytesRead(), quiz.rowText(1).size() + 2);  // the line and its CR LF only
}

}  // namespace
}  // namespace zq::e2e
