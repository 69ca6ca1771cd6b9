// SPDX-License-Identifier: MIT
#include "console/text_console.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;
using testing::textAt;

struct Cursor {
  int row;
  int column;
  bool operator==(const Cursor&) const = default;
};

Cursor cursorOf(const TextConsole& console) {
  return {console.cursorRow(), console.cursorColumn()};
}

TEST(TextConsoleWrite, FieldOf240CharactersFillsThreeRowsWithNoBlankRow) {
  ScriptedConsole s;
  std::string field(240, ' ');
  for (int i = 0; i < 240; ++i) {
    field[static_cast<std::size_t>(i)] = static_cast<char>('a' + i / 80);
  }
  s.console.moveCursor(6, 1);
  s.console.writeLine(field);
  EXPECT_EQ(rowText(s.screen(), 6), std::string(80, 'a'));
  EXPECT_EQ(rowText(s.screen(), 7), std::string(80, 'b'));
  EXPECT_EQ(rowText(s.screen(), 8), std::string(80, 'c'));
  EXPECT_EQ(rowText(s.screen(), 9), "");
  EXPECT_EQ(cursorOf(s.console), (Cursor{9, 1}));
}

struct WriteCase {
  const char* name;
  Cursor start;
  std::string first;
  bool firstIsLine;
  std::string second;  // written with writeText after the first, when not empty
  Cursor textAt;       // where the first text's first character lands
  Cursor cursorAfter;
};

// Test listings name a case, not its bytes.
void PrintTo(const WriteCase& c, std::ostream* out) {
  *out << c.name;
}

class TextConsoleWriteCases : public ::testing::TestWithParam<WriteCase> {};

TEST_P(TextConsoleWriteCases, PlacesTextAndCursor) {
  const WriteCase& c = GetParam();
  ScriptedConsole s;
  s.console.moveCursor(c.start.row, c.start.column);
  if (c.firstIsLine) {
    s.console.writeLine(c.first);
  } else {
    s.console.writeText(c.first);
  }
  // The part of the text that lands on its first row.
  const std::size_t onFirstRow =
      std::min(c.first.size(), static_cast<std::size_t>(81 - c.textAt.column));
  EXPECT_EQ(textAt(s.screen(), c.textAt.row, c.textAt.column, static_cast<int>(onFirstRow)),
            c.first.substr(0, onFirstRow));
  if (!c.second.empty()) {
    s.console.writeText(c.second);
  }
  EXPECT_EQ(cursorOf(s.console), c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TextConsoleWriteCases,
    ::testing::Values(
        // A corner in column 80 leaves the cursor pending; the line end then moves one row.
        WriteCase{"LineInColumn80", {4, 80}, "\xBF", true, "", {4, 80}, {5, 1}},
        // Ten characters do not fit in the six columns left: the line is ended first.
        WriteCase{"FitRuleBreaksFirst", {5, 75}, "0123456789", false, "", {6, 1}, {6, 11}},
        // Ten characters fit columns 71 to 80 exactly; the next character starts row 6.
        WriteCase{"ExactFitLeavesPending", {5, 71}, "0123456789", false, "x", {5, 71}, {6, 2}},
        // In column 1 a long text is not pushed down; it simply breaks at column 80.
        WriteCase{
            "LongTextFromColumnOne", {3, 1}, std::string(85, 'q'), false, "", {3, 1}, {4, 6}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextConsoleWrite, PendingCursorBreaksBeforeTheNextCharacterOnly) {
  ScriptedConsole s;
  s.console.moveCursor(5, 71);
  s.console.writeText("0123456789");
  EXPECT_EQ(cursorOf(s.console), (Cursor{5, 81}));
  s.console.writeText("x");
  EXPECT_EQ(textAt(s.screen(), 6, 1, 1), "x");
  EXPECT_EQ(rowText(s.screen(), 5).size(), 80U);
}

TEST(TextConsoleLineEnd, ScrollsRowsOneTo24AndKeepsRow25) {
  ScriptedConsole s;
  s.console.moveCursor(1, 1);
  s.console.writeText("first");
  s.console.moveCursor(24, 1);
  s.console.writeText("bottom");
  s.console.moveCursor(25, 1);
  s.console.writeText("status");
  s.console.moveCursor(23, 1);
  s.console.writeLine("no scroll");
  EXPECT_EQ(cursorOf(s.console), (Cursor{24, 1}));
  EXPECT_EQ(rowText(s.screen(), 1), "first");

  s.console.moveCursor(24, 7);
  s.console.writeLine("");
  EXPECT_EQ(cursorOf(s.console), (Cursor{24, 1}));
  EXPECT_EQ(rowText(s.screen(), 22), "no scroll");
  EXPECT_EQ(rowText(s.screen(), 23), "bottom");
  EXPECT_EQ(rowText(s.screen(), 24), "");
  EXPECT_EQ(rowText(s.screen(), 25), "status");
  EXPECT_EQ(rowText(s.screen(), 1), "");

  // A line end on row 25 scrolls the text window too, and row 25 still stays.
  s.console.moveCursor(25, 10);
  s.console.writeLine("");
  EXPECT_EQ(cursorOf(s.console), (Cursor{24, 1}));
  EXPECT_EQ(rowText(s.screen(), 22), "bottom");
  EXPECT_EQ(rowText(s.screen(), 25), "status");
}

struct ControlCase {
  const char* name;
  Cursor start;
  char code;
  Cursor after;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
  *out << c.name;
}

class TextConsoleControlCodes : public ::testing::TestWithParam<ControlCase> {};

TEST_P(TextConsoleControlCodes, MoveTheCursorWithoutTakingACell) {
  const ControlCase& c = GetParam();
  ScriptedConsole s;
  s.console.moveCursor(c.start.row, c.start.column);
  s.console.writeText(std::string(1, c.code));
  EXPECT_EQ(cursorOf(s.console), c.after);
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    EXPECT_EQ(rowText(s.screen(), row), "") << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TextConsoleControlCodes,
                         ::testing::Values(ControlCase{"LineFeed", {3, 7}, 10, {4, 1}},
                                           ControlCase{"CarriageReturn", {3, 7}, 13, {4, 1}},
                                           ControlCase{"Home", {12, 40}, 11, {1, 1}},
                                           ControlCase{"FormFeed", {12, 40}, 12, {1, 1}},
                                           ControlCase{"RightInRow", {5, 10}, 28, {5, 11}},
                                           ControlCase{"RightWrapsAtColumn80", {5, 80}, 28, {6, 1}},
                                           ControlCase{"RightStaysOnRow24", {24, 80}, 28, {24, 80}},
                                           ControlCase{"RightStaysOnRow25", {25, 80}, 28, {25, 80}},
                                           ControlCase{"LeftInRow", {5, 10}, 29, {5, 9}},
                                           ControlCase{"LeftWrapsAtColumn1", {5, 1}, 29, {4, 80}},
                                           ControlCase{"LeftStaysOnRow1", {1, 1}, 29, {1, 1}},
                                           ControlCase{"LeftStaysOnRow25", {25, 1}, 29, {25, 1}},
                                           ControlCase{"Up", {5, 10}, 30, {4, 10}},
                                           ControlCase{"UpStaysOnRow1", {1, 10}, 30, {1, 10}},
                                           ControlCase{"UpStaysOnRow25", {25, 10}, 30, {25, 10}},
                                           ControlCase{"Down", {5, 10}, 31, {6, 10}},
                                           ControlCase{"DownStaysOnRow24", {24, 10}, 31, {24, 10}},
                                           ControlCase{"DownStaysOnRow25", {25, 10}, 31, {25, 10}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TextConsoleControlCodes, TabWritesSpacesToTheNextStopAndAtLeastOne) {
  ScriptedConsole s;
  s.console.setColour(7, 1);
  s.console.moveCursor(2, 3);
  s.console.writeText("\t");
  EXPECT_EQ(s.console.cursorColumn(), 9);
  EXPECT_EQ(s.screen().at(2, 8).background, 1) << "the tab's spaces are ordinary characters";
  s.console.writeText("\t");
  EXPECT_EQ(s.console.cursorColumn(), 17) << "from a stop, a tab still writes a full stop's width";
  s.console.moveCursor(2, 75);
  s.console.writeText("\t");
  EXPECT_EQ(cursorOf(s.console), (Cursor{2, 81}));
}

TEST(TextConsoleControlCodes, FormFeedBlanksTheTextWindowButNotRow25) {
  ScriptedConsole s;
  s.console.moveCursor(10, 1);
  s.console.writeText("middle");
  s.console.moveCursor(25, 1);
  s.console.writeText("status");
  s.console.writeText("\x0C");
  EXPECT_EQ(rowText(s.screen(), 10), "");
  EXPECT_EQ(rowText(s.screen(), 25), "status");
}

TEST(TextConsoleControlCodes, OtherCodesAreGlyphsAndBellBeeps) {
  ScriptedConsole s;
  s.console.writeText("\x08\x11\x18\x19\x1B\x07");
  EXPECT_EQ(textAt(s.screen(), 1, 1, 5), "\x08\x11\x18\x19\x1B");
  EXPECT_EQ(s.console.cursorColumn(), 6);
  EXPECT_EQ(s.terminal.beeps(), 1);
}

TEST(TextConsoleColours, ClearScreenFillsAllRowsWithTheBackground) {
  ScriptedConsole s;
  s.console.setColour(7, 1);
  s.console.moveCursor(9, 9);
  s.console.clearScreen();
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
      ASSERT_EQ(s.screen().at(row, column), (Cell{' ', 7, 1, false}));
    }
  }
  EXPECT_EQ(cursorOf(s.console), (Cursor{1, 1}));
}

struct ColourCase {
  const char* name;
  std::vector<std::pair<int, int>> calls;  // background -1: the one-argument form
  Cell expected;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.name;
}

class TextConsoleColourCases : public ::testing::TestWithParam<ColourCase> {};

TEST_P(TextConsoleColourCases, WriteUsesTheColourRule) {
  ScriptedConsole s;
  for (const auto& [foreground, background] : GetParam().calls) {
    if (background < 0) {
      s.console.setColour(foreground);
    } else {
      s.console.setColour(foreground, background);
    }
  }
  s.console.writeText("A");
  EXPECT_EQ(s.screen().at(1, 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextConsoleColourCases,
    ::testing::Values(ColourCase{"StartColours", {}, {'A', 7, 0, false}},
                      ColourCase{"Foreground20BlinksRed", {{20, -1}}, {'A', 4, 0, true}},
                      ColourCase{"BrightBackgroundShowsDark", {{0, 12}}, {'A', 0, 4, false}},
                      ColourCase{
                          "OneArgumentKeepsBackground", {{0, 3}, {5, -1}}, {'A', 5, 3, false}},
                      ColourCase{"Foreground31", {{31, 15}}, {'A', 15, 7, true}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextConsoleNumbers, NumberTextHasASignPosition) {
  EXPECT_EQ(TextConsole::numberText(4), " 4");
  EXPECT_EQ(TextConsole::numberText(121), " 121");
  EXPECT_EQ(TextConsole::numberText(0), " 0");
  EXPECT_EQ(TextConsole::numberText(-3), "-3");
  EXPECT_EQ(TextConsole::numberText(-32768), "-32768");
}

TEST(TextConsoleNumbers, WriteNumberWritesDigitsOnlyThenEndsTheLine) {
  struct Case {
    int number;
    std::string cells;
  };
  for (const Case& c : {Case{85, "85"}, Case{100, "100"}, Case{0, "0"}, Case{-7, "-7"}}) {
    ScriptedConsole s;
    s.console.moveCursor(12, 41);
    s.console.writeNumber(c.number);
    EXPECT_EQ(rowText(s.screen(), 12), std::string(40, ' ') + c.cells) << c.number;
    EXPECT_EQ(cursorOf(s.console), (Cursor{13, 1})) << c.number;
  }
}

TEST(TextConsoleNumbers, WriteNumberHasNoFitRule) {
  ScriptedConsole s;
  s.console.moveCursor(3, 80);
  s.console.writeNumber(85);
  EXPECT_EQ(textAt(s.screen(), 3, 80, 1), "8");
  EXPECT_EQ(textAt(s.screen(), 4, 1, 1), "5");
  EXPECT_EQ(cursorOf(s.console), (Cursor{5, 1}));
}

TEST(TextConsoleKeys, PollAndReadGiveTheKeyTexts) {
  ScriptedConsole s;
  EXPECT_EQ(s.console.pollKey(), "") << "nothing queued";
  s.terminal.queue({extendedKey(scan::UP), characterKey('x'), extendedKey(scan::UP)});
  EXPECT_EQ(s.console.pollKey(), std::string({'\0', 'H'}));
  EXPECT_EQ(s.console.pollKey(), "x");
  EXPECT_EQ(s.console.readKey(), std::string(1, '\0'));
  EXPECT_EQ(s.console.pollKey(), "") << "readKey delivers nothing more of an extended key";
}

TEST(TextConsoleKeys, ReadKeyKeepsTheOrderTyped) {
  ScriptedConsole s;
  s.terminal.type("Yx\r");
  EXPECT_EQ(s.console.readKey(), "Y");
  EXPECT_EQ(s.console.readKey(), "x");
  EXPECT_EQ(s.console.readKey(), "\r");
  EXPECT_THROW(s.console.readKey(), testing::ScriptExhausted);
}

TEST(TextConsoleTone, ASecondToneWaitsForTheFirst) {
  ScriptedConsole s;
  s.console.playTone(1046, 1.0F);
  const auto tick = std::chrono::duration<double>(1.0 / 18.2);
  s.console.playTone(246, 1.0F);
  ASSERT_EQ(s.terminal.tones().size(), 2U);
  const auto& first = s.terminal.tones()[0];
  const auto& second = s.terminal.tones()[1];
  EXPECT_EQ(first.hertz, 1046);
  EXPECT_EQ(second.hertz, 246);
  EXPECT_NEAR(std::chrono::duration<double>(first.length).count(), tick.count(), 1e-6);
  EXPECT_EQ(first.startedAt, TimePoint{}) << "the first tone does not wait";
  EXPECT_EQ(second.startedAt, first.startedAt + first.length) << "the second waited for the first";
}

TEST(TextConsoleTone, BellWaitsForASoundingTone) {
  ScriptedConsole s;
  s.console.playTone(1046, 1.0F);
  s.console.writeText("\a");
  EXPECT_EQ(s.terminal.now(), s.terminal.tones()[0].startedAt + s.terminal.tones()[0].length);
  EXPECT_EQ(s.terminal.beeps(), 1);
}

TEST(TextConsoleClock, SecondsSinceMidnightToTheHundredth) {
  ScriptedConsole s;
  s.terminal.setTimeOfDay(((12 * 60 + 34) * 60 + 56) * 100 + 78);
  EXPECT_FLOAT_EQ(s.console.clockSeconds(), 45296.78F);
}

TEST(TextConsoleRandom, FirstValuesFollowTheGeneratorFromItsStartState) {
  ScriptedConsole s;
  std::uint64_t state = 327680;
  for (int i = 0; i < 5; ++i) {
    state = (state * 16598013 + 12820163) % 16777216;
    EXPECT_EQ(s.console.nextRandom(), static_cast<float>(state) / 16777216.0F) << i;
  }
  EXPECT_EQ(s.console.randomState(), state);
}

TEST(TextConsoleRandom, SeedingWithZeroClearsTheState) {
  ScriptedConsole s;
  s.console.seedRandom(0.0);
  EXPECT_EQ(s.console.randomState(), 0U);
  EXPECT_EQ(s.console.nextRandom(), 12820163.0F / 16777216.0F);
}

TEST(TextConsoleRandom, SeedingTakesTheHighBitsAndKeepsTheLowByte) {
  ScriptedConsole s;
  s.console.seedRandom(1.0);  // 0x3FF0000000000000
  EXPECT_EQ(s.console.randomState(), 0x3FF0U << 8U);

  ScriptedConsole t;
  t.console.nextRandom();  // leaves a low byte that is not zero
  const std::uint32_t lowByte = t.console.randomState() & 0xFFU;
  ASSERT_NE(lowByte, 0U);
  t.console.seedRandom(45296.78);  // 0x40E61E18F5C28F5C
  EXPECT_EQ(t.console.randomState(), ((0x40E6U ^ 0x1E18U) << 8U) | lowByte);
}

TEST(TextConsoleRandom, ValuesStayBelowOne) {
  ScriptedConsole s;
  s.console.seedRandom(86399.99);
  for (int i = 0; i < 20000; ++i) {
    const float r = s.console.nextRandom();
    ASSERT_GE(r, 0.0F);
    ASSERT_LT(r, 1.0F);
  }
}

TEST(TextConsolePresent, WritesThatChangeNothingAreNotShownAgain) {
  ScriptedConsole s;
  s.console.moveCursor(23, 28);
  s.console.writeLine("Tamrel");
  const int shows = s.terminal.showCalls();
  for (int i = 0; i < 39; ++i) {
    s.console.moveCursor(23, 28);
    s.console.writeLine("Tamrel");
  }
  EXPECT_EQ(s.terminal.showCalls(), shows);
  EXPECT_EQ(s.terminal.shown(), s.screen());
}

TEST(TextConsoleAttention, StandsApartFromTheCursorUntilTheScreenIsCleared) {
  ScriptedConsole s;
  s.console.moveCursor(5, 10);
  s.console.markAttention(3, 4);
  s.console.writeText("ab");
  EXPECT_EQ(s.console.cursorRow(), 5);
  EXPECT_EQ(s.console.cursorColumn(), 12);
  EXPECT_EQ(rowText(s.screen(), 3), "");
  EXPECT_EQ(s.console.attention(), (ScreenPlace{3, 4}));
  s.terminal.type("k");
  s.console.readKey();
  s.console.clearScreen();
  EXPECT_EQ(s.console.attention(), std::nullopt);
  s.terminal.type("k");
  s.console.readKey();
  EXPECT_EQ(s.terminal.attentionAtKeys(),
            (std::vector<std::optional<ScreenPlace>>{ScreenPlace{3, 4}, std::nullopt}));
}

}  // namespace
}  // namespace zq
