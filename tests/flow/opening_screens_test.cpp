// SPDX-License-Identifier: MIT
#include "flow/opening_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;

std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

TEST(TitleCard, DrawsTheBoxedTitleAndHoldsItWithKeysKeptQueued) {
  ScriptedConsole screen;
  screen.console.setColour(12);
  screen.terminal.type("y");
  const TimePoint start = screen.terminal.now();
  titleCard(screen.console);
  const ScreenGrid& grid = screen.screen();
  const std::string edge(29, '-');
  EXPECT_EQ(rowText(grid, 9), at(26, edge));
  EXPECT_EQ(rowText(grid, 10), at(26, "| The Zephrolanic Quiz MK 2 |"));
  EXPECT_EQ(rowText(grid, 11), at(26, "|     A quiz on flight      |"));
  EXPECT_EQ(rowText(grid, 12), at(26, "|    Free to copy/share     |"));
  EXPECT_EQ(rowText(grid, 13), at(26, edge));
  for (const int row : {1, 8, 14, 25}) {
    EXPECT_EQ(rowText(grid, row), "") << row;
  }
  EXPECT_EQ(grid.at(10, 30).foreground, 12);
  EXPECT_EQ(screen.terminal.now() - start, TITLE_CARD_HOLD);
  EXPECT_EQ(screen.terminal.keysLeft(), 1U);
}

TEST(ColourPrompt, EchoesTheAnswerAndOnlyYesMeansColour) {
  struct Case {
    Key key;
    std::int16_t colourMonitor;
  };
  for (const Case c : {Case{characterKey('Y'), 1},
                       {characterKey('y'), 1},
                       {characterKey('N'), 0},
                       {characterKey('n'), 0},
                       {characterKey(13), 0},
                       {characterKey(27), 0},
                       {characterKey(' '), 0},
                       {characterKey('1'), 0}}) {
    ScriptedConsole screen;
    QuizState state;
    screen.terminal.queue(c.key);
    colourPrompt(screen.console, state);
    EXPECT_EQ(state.colourMonitor, c.colourMonitor) << int{c.key.character};
    EXPECT_EQ(state.lastKey, std::string(1, static_cast<char>(c.key.character)));
    const ScreenGrid& grid = screen.screen();
    EXPECT_EQ(testing::textAt(grid, 11, 25, 32), "Do you have a colour monitor? >>");
    if (c.key.character >= ' ') {
      EXPECT_EQ(grid.at(11, 57).code, c.key.character);
      EXPECT_EQ(screen.console.cursorRow(), 12);
      EXPECT_EQ(screen.console.cursorColumn(), 1);
    }
  }
}

TEST(ColourPrompt, TheAttentionWaitsWhereTheAnswerGoesAndStaysOnIt) {
  ScriptedConsole screen;
  QuizState state;
  screen.terminal.type("y ");
  colourPrompt(screen.console, state);
  EXPECT_EQ(screen.console.cursorRow(), 12);  // the echo's line end, as ever
  EXPECT_EQ(screen.console.cursorColumn(), 1);
  infoScreen(screen.console, state, INFO_SCREEN_LINES);
  // At the prompt, after its text; at the next key, on the echoed answer.
  EXPECT_EQ(screen.terminal.attentionAtKeys(),
            (std::vector<std::optional<ScreenPlace>>{ScreenPlace{11, 57}, ScreenPlace{11, 57}}));
  EXPECT_EQ(screen.console.attention(), std::nullopt);  // the information screen has none
}

TEST(ColourPrompt, EchoesAControlKeyTheWayTheConsoleWritesIt) {
  // Enter echoed through writeLine is a line end: nothing lands at (11, 57).
  ScriptedConsole screen;
  QuizState state;
  screen.terminal.queue(characterKey(13));
  colourPrompt(screen.console, state);
  EXPECT_EQ(screen.screen().at(11, 57).code, ' ');
  EXPECT_EQ(screen.console.cursorRow(), 13);
}

TEST(InfoScreen, ShowsTheReferencesAfterAnyKeyInItsOwnColour) {
  for (const char* key : {"x", "X", " "}) {
    ScriptedConsole screen;
    QuizState state;
    screen.terminal.type(key);
    infoScreen(screen.console, state, INFO_SCREEN_LINES);
    const ScreenGrid& grid = screen.screen();
    EXPECT_EQ(state.lastKey, key);
    EXPECT_EQ(rowText(grid, 1),
              "The Zephrolanic Quiz MK 2 presents 121 questions in random order on the topics");
    EXPECT_EQ(rowText(grid, 9),
              "Some of the references employed in the creation of this quiz have been...");
    EXPECT_EQ(rowText(grid, 8), "");
    EXPECT_EQ(rowText(grid, 23).substr(0, 3), "...");
    EXPECT_EQ(rowText(grid, 24), "");
    EXPECT_EQ(rowText(grid, 25), "");
    EXPECT_EQ(grid.at(1, 1).foreground, state.screenColour);
  }
}

TEST(InfoScreen, LinesFitTheirRowsWithoutWrapping) {
  for (const InfoLine& line : INFO_SCREEN_LINES) {
    EXPECT_LE(line.text.size(), 79U) << "row " << line.row;
    EXPECT_NE(line.row, 8);
    EXPECT_LE(line.row, 23);
  }
}

TEST(InfoScreen, APlayersSetIsNamedInPlaceOfTheReferencesWithNothingLeftOfThem) {
  QuestionSet set;
  set.title = "Birds of the British Isles";
  set.questions.resize(40);
  // A name is any bytes: a control byte shows as '?', UTF-8 as its code page 437 glyph.
  std::vector<std::string> names = {"-", "caf\xc3\xa9.md", "bad\x1b[2Jname.md",
                                    "two\nlines \xe2\x82\xac \xc2\x9b.md"};
  for (int i = 0; i < 12; ++i) {
    names.push_back("more" + std::to_string(i) + ".md");
  }
  ScriptedConsole screen;
  QuizState state;
  screen.terminal.type(" ");
  infoScreen(screen.console, state, playerSetInfoLines(set, 10, names));
  const ScreenGrid& grid = screen.screen();
  EXPECT_EQ(rowText(grid, 10), "Birds of the British Isles");
  EXPECT_EQ(rowText(grid, 11), "10 of its 40 questions, from:");
  EXPECT_EQ(rowText(grid, 12), "standard input");
  EXPECT_EQ(rowText(grid, 13), "caf\x82.md");
  EXPECT_EQ(rowText(grid, 14), "bad?[2Jname.md");
  EXPECT_EQ(rowText(grid, 15), "two?lines ? ??.md");
  EXPECT_EQ(rowText(grid, 21), "more5.md");
  EXPECT_EQ(rowText(grid, 22), "...and 6 more files");
  // Rows 2 to 23 are the set's own: none is, or ends with, a piece of the built-in page.
  for (int row = 2; row <= 23; ++row) {
    const std::string shown = rowText(grid, row);
    for (const InfoLine& line : INFO_SCREEN_LINES) {
      EXPECT_NE(shown, line.text) << "row " << row;
      EXPECT_FALSE(line.text.ends_with("You may") && shown.ends_with("You may")) << "row " << row;
    }
    EXPECT_LE(shown.size(), 79U) << "row " << row;
  }
  EXPECT_EQ(rowText(grid, 24), "");
  const std::vector<InfoLine> wholeSet = playerSetInfoLines(set, 40, {names.data(), 1});
  EXPECT_EQ(rowText(grid, 1).substr(0, 26), "The Zephrolanic Quiz MK 2 ");
  const auto count = std::find_if(wholeSet.begin(), wholeSet.end(),
                                  [](const InfoLine& line) { return line.row == 11; });
  ASSERT_NE(count, wholeSet.end());
  EXPECT_EQ(count->text, "40 questions, from:");
  for (const InfoLine& line : wholeSet) {
    EXPECT_LE(line.text.size(), 80U) << "row " << line.row;
  }
}

TEST(InfoScreen, APlayersSetWithCategoriesNamesThemAboveTheCount) {
  QuestionSet set;
  set.title = "Birds";
  set.questions.resize(30);
  for (std::size_t i = 0; i < set.questions.size(); ++i) {
    set.questions[i].category = i < 10 ? "Garden" : "Sea/Gulls \x82t\x82";
  }
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) {
    names.push_back("part" + std::to_string(i) + ".md");
  }
  ScriptedConsole screen;
  QuizState state;
  screen.terminal.type(" ");
  infoScreen(screen.console, state, playerSetInfoLines(set, 30, names));
  const ScreenGrid& grid = screen.screen();
  EXPECT_EQ(rowText(grid, 10), "Birds");
  EXPECT_EQ(rowText(grid, 11), "Categories: Garden and Sea/Gulls \x82t\x82");
  EXPECT_EQ(rowText(grid, 12), "30 questions, from:");
  EXPECT_EQ(rowText(grid, 13), "part0.md");
  EXPECT_EQ(rowText(grid, 21), "part8.md");
  EXPECT_EQ(rowText(grid, 22), "...and 3 more files");
  EXPECT_EQ(rowText(grid, 23), PLAYER_SET_KEY_HINT);
}

TEST(InfoScreen, ItsColourIgnoresTheColourMonitorAnswer) {
  // Across many runs the info screen takes colours other than grey even without a colour monitor.
  bool sawColour = false;
  for (int run = 0; run < 20 && !sawColour; ++run) {
    ScriptedConsole screen;
    QuizState state;
    state.colourMonitor = 0;
    for (int i = 0; i < run; ++i) {
      screen.console.nextRandom();
    }
    screen.terminal.type(" ");
    infoScreen(screen.console, state, INFO_SCREEN_LINES);
    sawColour = state.screenColour != 7;
  }
  EXPECT_TRUE(sawColour);
}

}  // namespace
}  // namespace zq
