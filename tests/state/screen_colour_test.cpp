// SPDX-License-Identifier: MIT
#include "state/screen_colour.h"

#include <gtest/gtest.h>

#include <array>

#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::ScriptedConsole;

TEST(ScreenColour, PlainFormGivesElevenColoursAndGreyThreeTimesAsOften) {
  ScriptedConsole screen;
  QuizState state;
  std::array<int, 16> seen{};
  constexpr int DRAWS = 140'000;
  for (int i = 0; i < DRAWS; ++i) {
    pickScreenColour(screen.console, state, ColourForm::plain);
    ASSERT_EQ(screen.console.foregroundNumber(), state.screenColour);
    ++seen[static_cast<std::size_t>(state.screenColour)];
  }
  for (const int never : {0, 1, 8, 9}) {
    EXPECT_EQ(seen[static_cast<std::size_t>(never)], 0) << "colour " << never;
  }
  for (const int colour : {2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15}) {
    EXPECT_NEAR(seen[static_cast<std::size_t>(colour)], DRAWS / 14, DRAWS / 140)
        << "colour " << colour;
  }
  EXPECT_NEAR(seen[7], 3 * DRAWS / 14, DRAWS / 140);
}

TEST(ScreenColour, MonitorAwareFormIsGreyWithoutAColourMonitorButStillDraws) {
  ScriptedConsole screen;
  ScriptedConsole twin;
  QuizState state;
  state.colourMonitor = 0;
  for (int i = 0; i < 50; ++i) {
    pickScreenColour(screen.console, state, ColourForm::monitorAware);
    twin.console.nextRandom();
    EXPECT_EQ(state.screenColour, 7);
    EXPECT_EQ(screen.console.randomState(), twin.console.randomState());
  }
}

TEST(ScreenColour, MonitorAwareFormFollowsThePlainOneWithAColourMonitor) {
  ScriptedConsole aware;
  ScriptedConsole plain;
  QuizState awareState;
  awareState.colourMonitor = 1;
  QuizState plainState;
  for (int i = 0; i < 200; ++i) {
    pickScreenColour(aware.console, awareState, ColourForm::monitorAware);
    pickScreenColour(plain.console, plainState, ColourForm::plain);
    EXPECT_EQ(awareState.screenColour, plainState.screenColour);
  }
}

TEST(ScreenColour, KeepsTheBackground) {
  ScriptedConsole screen;
  QuizState state;
  screen.console.setColour(0, 3);
  pickScreenColour(screen.console, state, ColourForm::plain);
  EXPECT_EQ(screen.console.backgroundNumber(), 3);
}

}  // namespace
}  // namespace zq
