// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "flow/start_up.h"
#include "support/own_set.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;

TEST(WholeGame, AfterThe121stAnswerTheNextKeyGoesToTheScoreScreen) {
  ScriptedConsole screen;
  QuizState state;
  screen.terminal.setTimeOfDay(3'600'000);
  screen.terminal.type("n ");  // no colour monitor; the info screen's key
  for (int question = 0; question < 121; ++question) {
    screen.terminal.type("a\r");  // the gate's key, then Enter on the first option
  }
  screen.terminal.type("a ");  // a key at the gate after the last answer, the score screen's key
  runQuiz(screen.console, state, testing::ownGame());
  EXPECT_EQ(screen.terminal.keysLeft(), 0U);
  EXPECT_EQ(state.askedCount, 121);
  EXPECT_EQ(state.score, 37);  // the questions whose first option is right
  EXPECT_EQ(rowText(screen.screen(), 11), "                                    37");
  EXPECT_EQ(rowText(screen.screen(), 13), "                                   121");
  EXPECT_EQ(rowText(screen.screen(), 12), "                                   ---  31%");
  EXPECT_EQ(screen.terminal.tones().size(), 121U);
}

}  // namespace
}  // namespace zq
