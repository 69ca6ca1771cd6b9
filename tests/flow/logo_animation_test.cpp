// SPDX-License-Identifier: MIT
#include "flow/logo_animation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;
using testing::textAt;

// The rows a word stands on, in the order the screen showed them.
std::vector<int> rowsShowing(const std::vector<ScreenGrid>& frames, const LogoWord& word) {
  std::vector<int> rows;
  for (const ScreenGrid& frame : frames) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      // A row is added only when it differs from the last one noted, so the many draws of a word
      // at one position give one entry, while a later return to that row is noted again.
      if (textAt(frame, row, word.column, static_cast<int>(word.text.size())) == word.text &&
          (rows.empty() || rows.back() != row)) {
        rows.push_back(row);
      }
    }
  }
  return rows;
}

TEST(LogoAnimation, EachWordBouncesDownItsPathAndRestsOnRow23) {
  ScriptedConsole screen;
  std::vector<ScreenGrid> frames;
  screen.terminal.watch([&](const ScreenGrid& grid, TimePoint) { frames.push_back(grid); });
  logoAnimation(screen.console);

  // Builds the expected path from the lengths of the legs, down first and then up and down in
  // turn. A leg notes the row it starts on but not the one it reaches, which the next leg notes:
  // the first gives rows 1 to 22, the second 23 up to 16. The legs add up to 62 steps, and the
  // resting row 23 added at the end makes 63.
  std::vector<int> path;
  int row = 1;
  int direction = 1;
  for (const int leg : {22, 8, 8, 5, 5, 3, 3, 2, 2, 1, 1, 1, 1}) {
    for (int i = 0; i < leg; ++i) {
      path.push_back(row);
      row += direction;
    }
    direction = -direction;
  }
  path.push_back(23);
  ASSERT_EQ(path.size(), 63U);
  for (const LogoWord& word : LOGO_WORDS) {
    EXPECT_EQ(rowsShowing(frames, word), path) << word.text;
  }
  // The word on show is the only text on the screen but for the words at rest: no trail.
  for (const ScreenGrid& frame : frames) {
    // One row for the moving word and row 23 for those at rest make two at most.
    int rowsWithText = 0;
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      rowsWithText += rowText(frame, r).empty() ? 0 : 1;
    }
    ASSERT_LE(rowsWithText, 2);
  }
  const ScreenGrid& last = screen.screen();
  EXPECT_EQ(rowText(last, 23), std::string(27, ' ') + "Tamrel Quonsel Software");
  for (int r = 1; r <= SCREEN_ROWS; ++r) {
    if (r != 23) {
      EXPECT_EQ(rowText(last, r), "") << "row " << r;
    }
  }
  EXPECT_EQ(screen.console.cursorRow(), 24);
  EXPECT_EQ(screen.console.cursorColumn(), 1);
}

TEST(LogoAnimation, EveryDrawHasItsDeadlineAndNoKeyIsTaken) {
  ScriptedConsole screen;
  screen.terminal.type("yx");
  std::optional<TimePoint> secondWordAppeared;
  // Keeps only the first time the second word is seen in its starting place, column 35 of row 1;
  // later frames must not overwrite it.
  screen.terminal.watch([&](const ScreenGrid& grid, TimePoint at) {
    if (!secondWordAppeared && textAt(grid, 1, 35, 7) == "Quonsel") {
      secondWordAppeared = at;
    }
  });
  const TimePoint start = screen.terminal.now();
  logoAnimation(screen.console);
  // 3 words x 62 positions x 40 draws, then 1, 1 and 400 at rest, half a millisecond each.
  EXPECT_EQ(screen.terminal.now() - start, 7842 * std::chrono::microseconds(500));
  // The second word starts when the first word's 62 x 40 + 1 draws have had their time.
  ASSERT_TRUE(secondWordAppeared.has_value());
  EXPECT_EQ(*secondWordAppeared - start, 2481 * std::chrono::microseconds(500));
  EXPECT_EQ(screen.terminal.keysLeft(), 2U);
}

TEST(LogoAnimation, DrawsInTheCurrentColour) {
  ScriptedConsole screen;
  screen.console.setColour(13);
  logoAnimation(screen.console);
  // The three words fill columns 28 to 33, 35 to 41 and 43 to 50.
  for (int column = 28; column <= 50; ++column) {
    if (column != 34 && column != 42) {  // the blanks between the words are never written
      EXPECT_EQ(screen.screen().at(23, column).foreground, 13) << column;
    }
  }
  EXPECT_EQ(screen.console.foregroundNumber(), 13);
}

// The still logo must take as long as the bouncing one, 7842 half milliseconds or 3.921 seconds,
// and leave the cursor and the typed keys just the same.
TEST(LogoAnimation, AtRestTheWordsStandOnRow23AtOnceForTheBouncesTime) {
  ScriptedConsole screen;
  screen.terminal.type("yx");
  std::vector<ScreenGrid> frames;
  screen.terminal.watch([&](const ScreenGrid& grid, TimePoint) { frames.push_back(grid); });
  const TimePoint start = screen.terminal.now();
  logoAtRest(screen.console);
  EXPECT_EQ(screen.terminal.now() - start, 7842 * std::chrono::microseconds(500));
  // Without a frame the loop below would check nothing and the test would pass.
  ASSERT_FALSE(frames.empty());
  for (const ScreenGrid& frame : frames) {
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      // This holds from the first frame on, so the words may not appear one after another.
      EXPECT_EQ(rowText(frame, r), r == 23 ? std::string(27, ' ') + "Tamrel Quonsel Software" : "")
          << "row " << r;
    }
  }
  EXPECT_EQ(screen.console.cursorRow(), 24);
  EXPECT_EQ(screen.console.cursorColumn(), 1);
  EXPECT_EQ(screen.terminal.keysLeft(), 2U);
}

}  // namespace
}  // namespace zq
