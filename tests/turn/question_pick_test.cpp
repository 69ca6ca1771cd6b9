// SPDX-License-Identifier: MIT
#include "turn/question_pick.h"

#include <gtest/gtest.h>

#include <set>

#include "support/own_set.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::ScriptedConsole;

// A set of `count` questions, each a valid one of its own.
QuestionSet setOf(int count) {
  QuestionSet set;
  for (int i = 1; i <= count; ++i) {
    set.questions.push_back({"Question " + std::to_string(i) + "?", {"Yes", "No"}, 1, "Because."});
  }
  return set;
}

TEST(QuestionPick, NeverRepeatsAndFinishesAfterTheRoundsLastAnswerWithOneDraw) {
  struct Case {
    const char* name;
    QuestionBank bank;
  };
  for (Case c : {Case{"own set", testing::ownBank()}, Case{"seven", QuestionBank(setOf(7))},
                 Case{"five of seven", QuestionBank(setOf(7), 5)},
                 Case{"more than there are", QuestionBank(setOf(3), 10)}}) {
    ScriptedConsole screen;
    QuizState state;
    std::set<int> picked;
    for (int turn = 0; turn < c.bank.roundLength(); ++turn) {
      const std::optional<int> number = pickQuestion(screen.console, state, c.bank);
      ASSERT_TRUE(number.has_value()) << c.name;
      ASSERT_GE(*number, 1) << c.name;
      ASSERT_LE(*number, c.bank.count()) << c.name;
      EXPECT_TRUE(picked.insert(*number).second) << c.name << ": question " << *number << " twice";
      c.bank.markAsked(*number);
      ++state.askedCount;
    }
    ScriptedConsole twin;
    while (twin.console.randomState() != screen.console.randomState()) {
      twin.console.nextRandom();
    }
    EXPECT_FALSE(pickQuestion(screen.console, state, c.bank).has_value()) << c.name;
    twin.console.nextRandom();
    EXPECT_EQ(screen.console.randomState(), twin.console.randomState()) << c.name;
  }
}

TEST(QuestionPick, DrawsAgainUntilItMeetsAQuestionNotYetShown) {
  ScriptedConsole screen;
  QuizState state;
  QuestionBank bank = testing::ownBank();
  for (int number = 1; number <= QUESTION_COUNT; ++number) {
    if (number != 57) {
      bank.markAsked(number);
    }
  }
  state.askedCount = QUESTION_COUNT - 1;
  EXPECT_EQ(pickQuestion(screen.console, state, bank), 57);
}

}  // namespace
}  // namespace zq
