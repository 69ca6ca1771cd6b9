// SPDX-License-Identifier: MIT
#include "flow/question_cycle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "flow/start_up.h"
#include "support/own_set.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;

TEST(QuestionGate, QuitsOnEitherXAndLeavesTheScreen) {
  for (const char* quit : {"X", "x"}) {
    ScriptedConsole screen;
    QuizState state;
    screen.console.writeText("the explanation");
    screen.terminal.type(quit);
    EXPECT_EQ(nextQuestionGate(screen.console, state), GateResult::quit);
    EXPECT_EQ(state.lastKey, quit);
    EXPECT_EQ(rowText(screen.screen(), 1), "the explanation");
  }
}

TEST(QuestionGate, AnyOtherKeyClearsTheScreenAndGoesOn) {
  for (const Key key : {characterKey('y'), characterKey(27), characterKey(13), characterKey(' '),
                        extendedKey(scan::DOWN), characterKey(0xD8)}) {
    ScriptedConsole screen;
    QuizState state;
    screen.console.writeText("the explanation");
    screen.terminal.queue(key);
    EXPECT_EQ(nextQuestionGate(screen.console, state), GateResult::goOn);
    EXPECT_EQ(state.lastKey, std::string(1, static_cast<char>(key.character)));
    EXPECT_EQ(rowText(screen.screen(), 1), "");
    EXPECT_EQ(screen.console.cursorRow(), 1);
    EXPECT_EQ(screen.console.cursorColumn(), 1);
  }
}

TEST(StartUp, SeedsFromTheTimeOfDaySoEqualClocksGiveEqualRuns) {
  auto stateAfterStart = [](int hundredths) {
    ScriptedConsole screen;
    QuizState state;
    screen.terminal.setTimeOfDay(hundredths);
    screen.terminal.type("n X ");  // the prompt, the info screen, X at the gate, the score screen
    runQuiz(screen.console, state, testing::ownGame());
    return std::pair{screen.console.randomState(), state.screenColour};
  };
  EXPECT_EQ(stateAfterStart(4'529'678), stateAfterStart(4'529'678));
  // The seed keeps only the upper bits of the time, so a second's difference shows.
  EXPECT_NE(stateAfterStart(4'529'678).first, stateAfterStart(4'529'778).first);
}

TEST(StartUp, ASeedIsTheGeneratorsWholeStateAndTheClockIsNotRead) {
  auto stateAfterStart = [](std::uint32_t seed, int hundredths) {
    ScriptedConsole screen;
    QuizState state;
    Game game = testing::ownGame();
    game.seed = seed;
    screen.terminal.setTimeOfDay(hundredths);
    screen.terminal.type("n X ");
    runQuiz(screen.console, state, game);
    return screen.console.randomState();
  };
  // 5 and 20483 once met in the clock's 16 bits; 0 and 16777215 are the ends of the range.
  const std::vector<std::uint32_t> seeds = {0, 1, 5, 256, 20483, 65536, 16777215};
  std::set<std::uint32_t> states;
  for (const std::uint32_t seed : seeds) {
    EXPECT_EQ(stateAfterStart(seed, 100), stateAfterStart(seed, 4'529'678)) << seed;
    states.insert(stateAfterStart(seed, 100));
  }
  EXPECT_EQ(states.size(), seeds.size());
}

bool showsText(const ScreenGrid& grid) {
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    if (!rowText(grid, row).empty()) {
      return true;
    }
  }
  return false;
}

// Every screen shown from the colour prompt on, and how many screens with text came before it.
struct ShownFromThePrompt {
  int screensBefore = 0;
  std::vector<ScreenGrid> screens;
};

ShownFromThePrompt playTwoQuestions(bool skipOpening) {
  ScriptedConsole screen;
  QuizState state;
  Game game = testing::ownGame();
  game.seed = 4242;
  game.skipOpening = skipOpening;
  ShownFromThePrompt shown;
  screen.terminal.watch([&](const ScreenGrid& grid, TimePoint) {
    if (shown.screens.empty() &&
        testing::textAt(grid, 11, 25, 32) != "Do you have a colour monitor? >>") {
      shown.screensBefore += showsText(grid) ? 1 : 0;
      return;
    }
    shown.screens.push_back(grid);
  });
  // Colours; the information screen's key; two questions answered; X at the gate; the score.
  screen.terminal.type("y a\ra\rX ");
  runQuiz(screen.console, state, game);
  EXPECT_EQ(screen.terminal.keysLeft(), 0U);
  return shown;
}

TEST(StartUp, WithoutTheOpeningTheColourPromptComesFirstAndTheGameIsTheSame) {
  const ShownFromThePrompt opened = playTwoQuestions(false);
  const ShownFromThePrompt skipped = playTwoQuestions(true);
  EXPECT_GT(opened.screensBefore, 0);  // the logo and the title card
  EXPECT_EQ(skipped.screensBefore, 0);
  ASSERT_FALSE(skipped.screens.empty());
  // The prompt in the start-up colour, then the same questions in the same colours.
  EXPECT_TRUE(skipped.screens == opened.screens);
}

}  // namespace
}  // namespace zq
