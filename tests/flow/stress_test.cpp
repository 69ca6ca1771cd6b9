// SPDX-License-Identifier: MIT
// Long random key streams through whole games on the model, checking the quiz's invariants at
// every change of the screen.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "flow/start_up.h"
#include "support/own_set.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;

// Every kind of key, Enter and the bar's keys most often so that games get far.
Key randomKey(std::mt19937& random, double quitChance) {
  std::uniform_real_distribution<double> kind(0.0, 1.0);
  const double k = kind(random);
  if (k < quitChance) {
    return characterKey(k < quitChance / 2 ? 'X' : 'x');
  }
  const std::vector<Key> common = {
      characterKey(13),  extendedKey(scan::UP), extendedKey(scan::DOWN), characterKey('1'),
      characterKey('2'), characterKey('3'),     characterKey('4'),       characterKey('5'),
      characterKey('0'), characterKey('9'),     characterKey(' '),       characterKey(27)};
  if (k < 0.8) {
    return common[std::uniform_int_distribution<std::size_t>(0, common.size() - 1)(random)];
  }
  if (k < 0.9) {
    // Any extended key, real or not.
    return extendedKey(
        static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(random)));
  }
  const auto c = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(random));
  return characterKey(c == 'x' || c == 'X' ? 'q' : c);
}

struct Invariants {
  explicit Invariants(const QuizState& watched) : state(watched) {}

  const QuizState& state;
  std::set<std::string> questionsSeen;
  std::string lastQuestion;
  int violations = 0;

  void check(const ScreenGrid& grid) {
    if (state.score < 0 || state.score > state.askedCount || state.askedCount > 121) {
      ++violations;
      ADD_FAILURE() << "counts " << state.score << "/" << state.askedCount;
    }
    int highlighted = 0;
    for (int row = 11; row <= 15; ++row) {
      for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
        const Cell& cell = grid.at(row, column);
        if (cell.foreground == 0 && cell.background != 0) {
          ++highlighted;
          break;
        }
      }
    }
    if (highlighted > 1) {
      ++violations;
      ADD_FAILURE() << highlighted << " options highlighted";
    }
    // The help line comes right after the question text.
    const bool questionScreen = rowText(grid, 23).find("to confirm choice") != std::string::npos &&
                                rowText(grid, 17).empty();
    const std::string question = rowText(grid, 6) + rowText(grid, 7) + rowText(grid, 8);
    if (questionScreen && question != lastQuestion) {
      lastQuestion = question;
      if (!questionsSeen.insert(question).second) {
        ++violations;
        ADD_FAILURE() << "asked twice: " << question;
      }
    }
  }
};

TEST(Stress, RandomKeyStreamsKeepTheInvariantsAndEndOnTheScoreScreen) {
  struct Case {
    unsigned seed;
    double quitChance;
  };
  for (const Case c : {Case{1, 0.0},
                       {2, 0.0},
                       {3, 0.0},
                       {4, 0.001},
                       {5, 0.002},
                       {6, 0.005},
                       {7, 0.0},
                       {8, 0.01}}) {
    std::mt19937 random(c.seed);
    ScriptedConsole screen;
    QuizState state;
    screen.terminal.setTimeOfDay(static_cast<int>(c.seed) * 123'457);
    for (int i = 0; i < 4000; ++i) {
      screen.terminal.queue(randomKey(random, c.quitChance));
    }
    screen.terminal.type("xxxxxx");  // enough to leave from any screen
    Invariants invariants(state);
    screen.terminal.watch([&](const ScreenGrid& grid, TimePoint) { invariants.check(grid); });
    ASSERT_NO_THROW(runQuiz(screen.console, state, testing::ownGame())) << "seed " << c.seed;
    EXPECT_EQ(invariants.violations, 0) << "seed " << c.seed;
    EXPECT_EQ(rowText(screen.screen(), 9), std::string(34, ' ') + "Your Score") << c.seed;
    EXPECT_LE(state.score, state.askedCount);
    // The question left with X is seen but not counted.
    EXPECT_LE(invariants.questionsSeen.size(), static_cast<std::size_t>(state.askedCount) + 1)
        << "seed " << c.seed;
    if (c.quitChance == 0.0) {
      EXPECT_EQ(state.askedCount, 121) << "seed " << c.seed;
      EXPECT_EQ(invariants.questionsSeen.size(), 121U) << "seed " << c.seed;
    }
  }
}

}  // namespace
}  // namespace zq
