#include "turn/question_pick.h"

#include <gtest/gtest.h>

#include <set>

#include "bank/load_question_bank.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::ScriptedConsole;

TEST(QuestionPick, NeverRepeatsAndFinishesAfterTheLastAnswerWithOneDraw) {
  ScriptedConsole screen;
  QuizState state;
  std::optional<QuestionBank> bank;
  loadQuestionBank(bank, state);
  std::set<int> picked;
  for (int turn = 0; turn < QUESTION_COUNT; ++turn) {
    const std::optional<int> number = pickQuestion(screen.console, state, *bank);
    ASSERT_TRUE(number.has_value());
    ASSERT_GE(*number, 1);
    ASSERT_LE(*number, QUESTION_COUNT);
    EXPECT_TRUE(picked.insert(*number).second) << "question " << *number << " twice";
    bank->record(*number).asked = 1;
    ++state.askedCount;
  }
  ScriptedConsole twin;
  while (twin.console.randomState() != screen.console.randomState()) {
    twin.console.nextRandom();
  }
  EXPECT_FALSE(pickQuestion(screen.console, state, *bank).has_value());
  twin.console.nextRandom();
  EXPECT_EQ(screen.console.randomState(), twin.console.randomState());
}

TEST(QuestionPick, DrawsAgainUntilItMeetsAQuestionNotYetShown) {
  ScriptedConsole screen;
  QuizState state;
  std::optional<QuestionBank> bank;
  loadQuestionBank(bank, state);
  for (int number = 1; number <= QUESTION_COUNT; ++number) {
    bank->record(number).asked = number == 57 ? 0 : 1;
  }
  state.askedCount = QUESTION_COUNT - 1;
  EXPECT_EQ(pickQuestion(screen.console, state, *bank), 57);
}

}  // namespace
}  // namespace zq
