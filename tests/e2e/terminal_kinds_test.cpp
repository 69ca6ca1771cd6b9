// SPDX-License-Identifier: MIT
// What each kind of terminal gets: its colours, its screens, and a refusal where it cannot show
// the quiz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/quiz_driver.h"

namespace zq::e2e {
namespace {

TEST(TerminalKinds, DirectColourTerminalsGetTheExactCgaColours) {
  const std::vector<std::vector<std::string>> environments = {
      {"TERM=xterm-256color", "COLORTERM=truecolor", "LANG=C.UTF-8"},
      {"TERM=xterm-256color", "COLORTERM=24bit", "LANG=C.UTF-8"},
      {"TERM=xterm-direct", "LANG=C.UTF-8"},  // says so in its description
      // tmux takes direct colour from the programs inside it whatever the terminal outside.
      {"TERM=tmux-256color", "COLORTERM=truecolor", "LANG=C.UTF-8"},
  };
  for (const std::vector<std::string>& environment : environments) {
    PtySession probe(KEY_PROBE_BINARY, environment);
    ASSERT_TRUE(probe.waitForText(1, "ready")) << environment[1];
    probe.send("x");
    ASSERT_TRUE(probe.waitForText(2, "78")) << environment[1];
    EXPECT_EQ(probe.cell(2, 1).foregroundRgb, 0xFFFF55) << environment[1];  // yellow
    EXPECT_EQ(probe.cell(2, 1).backgroundRgb, 0x0000AA) << environment[1];  // blue
    EXPECT_EQ(probe.cell(1, 1).foregroundRgb, 0xAAAAAA) << environment[1];  // light grey
    EXPECT_EQ(probe.cell(1, 1).backgroundRgb, 0x000000) << environment[1];
    probe.send("\x04");
    EXPECT_EQ(probe.waitForExit(), 0) << environment[1];
  }
}

// GNU screen cannot pass direct colour on, though the terminal around it may have set COLORTERM.
TEST(TerminalKinds, InsideScreenAnInheritedColourtermStillShowsTheHighlightBar) {
  for (const char* type : {"TERM=screen", "TERM=screen-256color"}) {
    PtySession quiz(QUIZ_BINARY, {type, "COLORTERM=truecolor", "LANG=C.UTF-8"});
    EXPECT_TRUE(toFirstQuestion(quiz)) << type;  // the bar stands on a colour of screen's own
    quiz.sendSignal(SIGTERM);
    quiz.waitForExit();
  }
}

// Whether the output sets a colour: an SGR sequence with a parameter of 30 to 49 or 90 to 107.
bool setsAColour(std::string_view output) {
  for (std::size_t at = output.find("\033["); at != std::string_view::npos;
       at = output.find("\033[", at + 1)) {
    const std::size_t end = output.find_first_not_of("0123456789;:", at + 2);
    if (end == std::string_view::npos || output[end] != 'm') {
      continue;
    }
    std::string_view parameters = output.substr(at + 2, end - at - 2);
    while (!parameters.empty()) {
      const std::size_t length = std::min(parameters.find_first_of(";:"), parameters.size());
      int value = 0;
      std::from_chars(parameters.data(), parameters.data() + length, value);
      if ((value >= 30 && value <= 49) || (value >= 90 && value <= 107)) {
        return true;
      }
      parameters.remove_prefix(std::min(length + 1, parameters.size()));
    }
  }
  return false;
}

// The first cell inside the option box on the first option's row: the highlight bar's first.
ShownCell barCell(const PtySession& quiz) {
  for (int column = 1; column < 80; ++column) {
    if (quiz.cell(11, column).character == U'\u2502') {
      return quiz.cell(11, column + 1);
    }
  }
  return {};
}

TEST(TerminalKinds, NoColorDrawsAsWithoutColoursWithTheBarInReverseVideo) {
  struct Case {
    const char* type;
    const char* noColor;
    bool coloured;
  };
  for (const Case c : {Case{"TERM=xterm-256color", "NO_COLOR=1", false},
                       Case{"TERM=xterm-direct", "NO_COLOR=yes", false},
                       Case{"TERM=xterm-256color", "NO_COLOR=", true}}) {
    const std::string name = std::string(c.type) + " " + c.noColor;
    PtySession quiz(QUIZ_BINARY, {c.type, "LANG=C.UTF-8", c.noColor}, {"--skip-opening"});
    quiz.recordOutput();
    ASSERT_TRUE(throughOpening(quiz, "y")) << name;
    quiz.send("n");
    ASSERT_TRUE(quiz.waitForText(23, "to confirm choice")) << name;
    quiz.settle(std::chrono::milliseconds(50));
    const ShownCell bar = barCell(quiz);
    EXPECT_EQ(bar.reverse, !c.coloured) << name;
    EXPECT_EQ(bar.background == -1, !c.coloured) << name;
    quiz.send("\r");
    EXPECT_TRUE(quiz.waitFor([&] { return !quiz.rowText(17).empty(); })) << name;
    EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0) << name;
    EXPECT_EQ(setsAColour(quiz.recordedOutput()), c.coloured) << name;
  }
}

TEST(TerminalKinds, WithoutAnAlternateScreenTheScoreStaysWhereItWasSeen) {
  PtySession quiz(QUIZ_BINARY, {"TERM=linux", "LANG=C.UTF-8"});
  ASSERT_TRUE(throughOpening(quiz, "n"));
  EXPECT_FALSE(quiz.onAlternateScreen());
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
  EXPECT_EQ(quiz.rowText(9), std::string(34, ' ') + "Your Score");
  EXPECT_EQ(quiz.rowText(11), std::string(36, ' ') + "0");
  EXPECT_EQ(quiz.rowText(15).substr(6, 6), "Ground");
  EXPECT_EQ(quiz.rowText(16), "");
  EXPECT_EQ(quiz.cursorRow(), 16);
  EXPECT_TRUE(quiz.cursorVisible());
}

TEST(TerminalKinds, ATerminalThatCannotMoveItsCursorIsRefused) {
  PtySession quiz(QUIZ_BINARY, {"TERM=glasstty", "LANG=C.UTF-8"});
  EXPECT_EQ(quiz.waitForExit(), 1);
  EXPECT_EQ(quiz.rowText(1),
            "zephrolanic-quiz: the terminal type 'glasstty' cannot move its cursor");
  EXPECT_EQ(quiz.rowText(2), "");
  EXPECT_EQ(quiz.bytesRead(), quiz.rowText(1).size() + 2);  // the line and its CR LF only
}

// A terminal type with a second setting: a locale, or a way to end the quiz.
struct TerminalCase {
  const char* type;
  const char* setting;
};

void PrintTo(const TerminalCase& c, std::ostream* out) {
  *out << c.type << " " << c.setting;
}

std::string caseName(const ::testing::TestParamInfo<TerminalCase>& info) {
  std::string name = std::string(info.param.type).substr(5) + "_" + info.param.setting;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return std::isalnum(c) == 0; }, '_');
  return name;
}

// Descriptions of older terminals ask for delays ($<5>, $<2*>, $<5/>) after some of their
// codes; a terminal emulator needs none, and none may show as text.
class DelaysOfTheDescription : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(DelaysOfTheDescription, NeverShowAsText) {
  PtySession quiz(QUIZ_BINARY, {GetParam().type, GetParam().setting});
  const auto expectNoDelayShown = [&](std::string_view when) {
    EXPECT_FALSE(screenShows(quiz, "$<")) << when;
  };
  const bool opened = throughOpening(quiz, "n");
  expectNoDelayShown("in the opening");
  ASSERT_TRUE(opened);
  quiz.send("n");
  EXPECT_TRUE(quiz.waitForText(23, "to confirm choice"));
  expectNoDelayShown("at the question");
  quiz.send("2\r");
  EXPECT_TRUE(quiz.waitFor([&] { return !quiz.rowText(19).empty(); }));
  quiz.readFor(std::chrono::milliseconds(600));  // the blinking answer shows and hides
  expectNoDelayShown("at the answer");
  quiz.send("n");
  EXPECT_TRUE(quiz.waitForText(23, "to confirm choice"));
  EXPECT_EQ(quitThroughTheScoreScreen(quiz), 0);
  expectNoDelayShown("after the end");
}

// Outside UTF-8 the box is drawn in the terminal's line drawing set, whose codes have delays too.
INSTANTIATE_TEST_SUITE_P(Terminals, DelaysOfTheDescription,
                         ::testing::Values(TerminalCase{"TERM=vt100", "LANG=C.UTF-8"},
                                           TerminalCase{"TERM=vt102", "LANG=C"},
                                           TerminalCase{"TERM=vt220", "LANG=C"},
                                           TerminalCase{"TERM=vt420", "LANG=C.UTF-8"},
                                           TerminalCase{"TERM=vt520", "LANG=C"},
                                           TerminalCase{"TERM=vt131", "LANG=C"}),
                         caseName);

// The option rows, 11 to 15.
std::vector<std::string> optionRows(const PtySession& quiz) {
  std::vector<std::string> rows;
  for (int row = 11; row <= 15; ++row) {
    rows.push_back(quiz.rowText(row));
  }
  return rows;
}

std::size_t shownCharacters(const std::vector<std::string>& rows) {
  std::size_t count = 0;
  for (const std::string& row : rows) {
    count += static_cast<std::size_t>(
        std::count_if(row.begin(), row.end(), [](char c) { return c != ' '; }));
  }
  return count;
}

// Through the opening, on a colour or a monochrome terminal, to the first question answered with
// its first option: its right option blinks. False if a screen did not come.
bool toFirstReveal(PtySession& quiz) {
  if (!throughOpening(quiz, "n")) {
    return false;
  }
  quiz.send("n");
  if (!quiz.waitForText(23, "to confirm choice")) {
    return false;
  }
  quiz.send("\r");
  return quiz.waitFor([&] { return !quiz.rowText(17).empty() && !quiz.rowText(19).empty(); });
}

// The screen left behind shows the blinking answer, though the quiz ended while it was hidden.
class LeavingWithoutAnAlternateScreen : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(LeavingWithoutAnAlternateScreen, WhileTheAnswerBlinksHiddenLeavesItShown) {
  PtySession quiz(QUIZ_BINARY, {GetParam().type, "LANG=C.UTF-8"});
  ASSERT_TRUE(toFirstReveal(quiz));
  const std::vector<std::string> first = optionRows(quiz);
  ASSERT_TRUE(quiz.waitFor([&] { return optionRows(quiz) != first; }, std::chrono::seconds(3)))
      << "no blinking";
  const std::vector<std::string> second = optionRows(quiz);
  const bool firstShown = shownCharacters(first) > shownCharacters(second);
  const std::vector<std::string>& shown = firstShown ? first : second;
  const std::vector<std::string>& hidden = firstShown ? second : first;
  ASSERT_TRUE(quiz.waitFor([&] { return optionRows(quiz) == hidden; }, std::chrono::seconds(3)));
  if (std::string_view(GetParam().setting) == "Ctrl-C") {
    quiz.send("\x03");
  } else {
    quiz.sendSignal(SIGTERM);
  }
  quiz.waitForExit();
  EXPECT_FALSE(quiz.onAlternateScreen());
  EXPECT_EQ(optionRows(quiz), shown);
}

INSTANTIATE_TEST_SUITE_P(Terminals, LeavingWithoutAnAlternateScreen,
                         ::testing::Values(TerminalCase{"TERM=linux", "Ctrl-C"},
                                           TerminalCase{"TERM=linux", "SIGTERM"},
                                           TerminalCase{"TERM=vt100", "Ctrl-C"},
                                           TerminalCase{"TERM=vt100", "SIGTERM"}),
                         caseName);

}  // namespace
}  // namespace zq::e2e
