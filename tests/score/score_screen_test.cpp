// SPDX-License-Identifier: MIT
#include "score/score_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;

struct ScoreCase {
  int score;
  int asked;
  std::string scoreRow;   // row 11
  std::string lineRow;    // row 12: the line and the percentage
  std::string countRow;   // row 13
  std::string ratingRow;  // row 15
};

std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

TEST(ScoreScreen, PlacesTheCountsThePercentageAndTheRating) {
  const std::string grounded =
      at(7, "Ground, triv player, firmly grounded, permission to wimp out. Over.");
  const std::string terraFirma = at(13, "Ahhh, nothing like good ol' terra firma, eh groundling?");
  const std::string instruction = at(20, "You're in sore need of more instruction!");
  const std::string faceOfGod = at(18, "You've touched the face of God, haven't you?");
  const std::string zoomy = at(30, "Zoomy?! Is that you?!");
  const std::vector<ScoreCase> cases = {
      {0, 0, at(37, "0"), at(36, "---  0 %"), at(37, "0"), grounded},
      {28, 28, at(37, "28"), at(36, "---  100%"), at(37, "28"), grounded},
      {6, 29, at(37, "6"), at(36, "---  21%"), at(37, "29"), instruction},
      {5, 29, at(37, "5"), at(36, "---  17%"), at(37, "29"), terraFirma},
      {9, 40, at(37, "9"), at(36, "---  22%"), at(37, "40"), instruction},
      {11, 40, at(37, "11"), at(36, "---  28%"), at(37, "40"), instruction},
      {121, 121, at(36, "121"), at(36, "---  100%"), at(36, "121"), zoomy},
      {98, 121, at(37, "98"), at(36, "---  81%"), at(36, "121"), zoomy},
      {97, 121, at(37, "97"), at(36, "---  80%"), at(36, "121"), faceOfGod},
      {9, 99, at(37, "9"), at(36, "---  9 %"), at(37, "99"), terraFirma},
      {20, 40, at(37, "20"), at(36, "---  50%"), at(37, "40"),
       at(23, "Just about ready to solo, you are.")},
  };
  for (const ScoreCase& c : cases) {
    ScriptedConsole screen;
    QuizState state;
    state.score = static_cast<std::int16_t>(c.score);
    state.askedCount = static_cast<std::int16_t>(c.asked);
    screen.console.writeText("left over from the question");
    screen.terminal.type("q");
    scoreScreen(screen.console, state);
    const ScreenGrid& grid = screen.screen();
    const std::string label = std::to_string(c.score) + "/" + std::to_string(c.asked);
    EXPECT_EQ(rowText(grid, 9), at(35, "Your Score")) << label;
    EXPECT_EQ(rowText(grid, 11), c.scoreRow) << label;
    EXPECT_EQ(rowText(grid, 12), c.lineRow) << label;
    EXPECT_EQ(rowText(grid, 13), c.countRow) << label;
    EXPECT_EQ(rowText(grid, 15), c.ratingRow) << label;
    for (const int blank : {1, 10, 14, 16, 25}) {
      EXPECT_EQ(rowText(grid, blank), "") << label << " row " << blank;
    }
    EXPECT_EQ(state.lastKey, "q");
    EXPECT_EQ(screen.console.cursorRow(), 16);
  }
}

TEST(ScoreScreen, PercentagesRoundHalvesToEvenAndMatchTheExactQuotient) {
  EXPECT_EQ(scorePercentage(1, 8), 12);
  EXPECT_EQ(scorePercentage(3, 8), 38);
  EXPECT_EQ(scorePercentage(5, 8), 62);
  EXPECT_EQ(scorePercentage(7, 8), 88);
  EXPECT_EQ(scorePercentage(1, 40), 2);
  EXPECT_EQ(scorePercentage(3, 40), 8);
  // Every reachable pair agrees with 100 * score / asked rounded exactly, halves to even.
  for (int asked = 1; asked <= 121; ++asked) {
    for (int score = 0; score <= asked; ++score) {
      const int twice = 200 * score / asked;
      const bool half = 200 * score % asked == 0 && twice % 2 == 1;
      int exact = (100 * score * 2 + asked) / (2 * asked);
      if (half && exact % 2 == 1) {
        --exact;
      }
      ASSERT_EQ(scorePercentage(score, asked), exact) << score << "/" << asked;
    }
  }
}

TEST(ScoreScreen, KeepsTheColoursItFinds) {
  ScriptedConsole screen;
  QuizState state;
  state.score = 3;
  state.askedCount = 4;
  screen.console.setColour(10, 0);
  screen.terminal.type(" ");
  scoreScreen(screen.console, state);
  for (const auto& [row, column] :
       {std::pair{1, 1}, {9, 35}, {11, 37}, {12, 41}, {15, 7}, {25, 80}}) {
    EXPECT_EQ(screen.screen().at(row, column).foreground, 10) << row << "," << column;
    EXPECT_EQ(screen.screen().at(row, column).background, 0) << row << "," << column;
  }
}

}  // namespace
}  // namespace zq
