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

}  // namespace
}  // namespace zq
