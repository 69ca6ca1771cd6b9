// SPDX-License-Identifier: MIT
#include "turn/question_turn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::ScriptedConsole;

// A player who thinks for a while on the game's clock before choosing, and a record of the order
// in which the turn's parts come.
class ThoughtfulPlayer final : public TurnPresentation {
 public:
  // With no choice given, chosenOption hands back nothing, which stands for a player who stops
  // instead of answering.
  ThoughtfulPlayer(TextConsole& console, std::chrono::milliseconds thought,
                   std::optional<int> choice)
      : console_(console), thought_(thought), choice_(choice) {}

  void showQuestion(QuizState& /*state*/, const QuestionRecord& /*record*/,
                    int /*roundLength*/) override {
    steps.emplace_back("question");
  }
  std::optional<int> chosenOption(QuizState& /*state*/, const QuestionRecord& /*record*/) override {
    // The thought passes on the console's clock, so the time taken comes out exact: 2750 ms of
    // thought is heard as 2.75 seconds.
    console_.waitUntil(console_.now() + thought_);
    return choice_;
  }
  void showVerdict(QuizState& /*state*/, const QuestionRecord& /*record*/, int /*chosen*/,
                   bool /*right*/) override {
    steps.emplace_back("verdict");
  }
  void showExplanation(const QuestionRecord& /*record*/) override {
    steps.emplace_back("explanation");
  }

  // Public so that the test's answer callback can add its own "heard" to the same list, which puts
  // the callback in one order with the presentation's calls.
  std::vector<std::string> steps;

 private:
  // Held by reference: the console must outlive the player and be the one given to questionTurn,
  // or the wait would not count as time taken.
  TextConsole& console_;
  std::chrono::milliseconds thought_;
  std::optional<int> choice_;
};

// Right options count from 1. The second question's explanation is empty, yet the first test,
// which plays that question, still expects the explanation step.
QuestionSet twoQuestions() {
  return {"Two", {{"First?", {"Yes", "No"}, 1, "Because."}, {"Second?", {"Yes", "No"}, 2, ""}}};
}

TEST(QuestionTurn, HandsOnTheAnswerWithTheTimeTakenOnceItsExplanationIsShown) {
  ScriptedConsole screen;
  QuizState state;
  // The order counts from 0, so {1, 0} puts the second question first; the answer then names it as
  // question 2, counted from 1.
  QuestionBank bank(twoQuestions(), 2, {1, 0});
  ThoughtfulPlayer player(screen.console, std::chrono::milliseconds(2750), 1);
  std::vector<GivenAnswer> heard;
  EXPECT_EQ(questionTurn(screen.console, state, bank, player,
                         [&](const GivenAnswer& answer) {
                           player.steps.emplace_back("heard");
                           heard.push_back(answer);
                         }),
            TurnResult::goOn);
  EXPECT_EQ(player.steps,
            (std::vector<std::string>{"question", "verdict", "explanation", "heard"}));
  // Stops the test here if nothing was heard, as the lines below index the first answer.
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].question, 2);  // the round's order, not a draw
  EXPECT_EQ(heard[0].chosen, 1);
  // Option 1 was chosen where option 2 is right.
  EXPECT_FALSE(heard[0].right);
  EXPECT_DOUBLE_EQ(heard[0].secondsTaken, 2.75);
}

TEST(QuestionTurn, HandsOnNothingWhenThePlayerStops) {
  ScriptedConsole screen;
  QuizState state;
  QuestionBank bank(twoQuestions());
  ThoughtfulPlayer player(screen.console, std::chrono::milliseconds(10), std::nullopt);
  int heard = 0;
  EXPECT_EQ(questionTurn(screen.console, state, bank, player, [&](const GivenAnswer&) { ++heard; }),
            TurnResult::finish);
  EXPECT_EQ(heard, 0);
  // A question that was shown but left unanswered does not count as asked.
  EXPECT_EQ(state.askedCount, 0);
}

}  // namespace
}  // namespace zq
