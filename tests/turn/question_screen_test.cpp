// SPDX-License-Identifier: MIT
#include "turn/question_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/load_question_bank.h"
#include "support/own_set.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;
using testing::textAt;

// A question whose labelled options have the given lengths.
QuestionRecord recordWithOptions(const std::vector<int>& labelledLengths) {
  QuestionRecord record;
  record.questionText = fieldText("Which way is up?");
  record.optionCount = static_cast<std::int16_t>(labelledLengths.size());
  for (std::size_t j = 1; j <= labelledLengths.size(); ++j) {
    const std::string text(static_cast<std::size_t>(labelledLengths[j - 1] - OPTION_LABEL_LENGTH),
                           static_cast<char>('a' + j - 1));
    record.options[j] = OptionText::labelled(static_cast<int>(j), text);
  }
  record.correctOption = 1;
  record.explanation = fieldText("Up is away from the ground.");
  return record;
}

TEST(QuestionScreen, TheBoxFitsTheLongestOptionMadeEven) {
  struct Case {
    std::vector<int> lengths;
    int width;
    int left;
    int right;
    int bottomRow;
  };
  for (const Case& c : {Case{{12, 21, 8}, 22, 29, 52, 14}, Case{{20, 9}, 20, 30, 51, 13},
                        Case{{78, 7, 7, 7, 7}, 78, 1, 80, 16}, Case{{7, 8}, 8, 36, 45, 13}}) {
    ScriptedConsole screen;
    QuizState state;
    QuestionRecord record = recordWithOptions(c.lengths);
    const OptionBox box = drawQuestionScreen(screen.console, state, record);
    const ScreenGrid& grid = screen.screen();
    EXPECT_EQ(box.boxWidth, c.width);
    EXPECT_EQ(box.optionColumn, c.left + 1);
    EXPECT_EQ(grid.at(10, c.left).code, 0xDA);
    EXPECT_EQ(grid.at(10, c.right).code, 0xBF);
    EXPECT_EQ(textAt(grid, 10, c.left + 1, c.width),
              std::string(static_cast<std::size_t>(c.width), '\xC4'));
    EXPECT_EQ(grid.at(c.bottomRow, c.left).code, 0xC0);
    EXPECT_EQ(grid.at(c.bottomRow, c.right).code, 0xD9);
    for (int k = 1; k <= record.optionCount; ++k) {
      EXPECT_EQ(grid.at(10 + k, c.left).code, 0xB3);
      EXPECT_EQ(grid.at(10 + k, c.right).code, 0xB3);
      const std::string_view option = record.options[static_cast<std::size_t>(k)].view();
      EXPECT_EQ(textAt(grid, 10 + k, c.left + 1, static_cast<int>(option.size())), option);
    }
    // Nothing of the box outside its rows and columns.
    EXPECT_EQ(rowText(grid, c.bottomRow + 1), "");
    if (c.left > 1) {
      EXPECT_EQ(grid.at(10, c.left - 1).code, ' ');
    }
  }
}

TEST(QuestionScreen, HelpLineShowsTheOptionCountFromColumnFiveTo76) {
  for (const int count : {2, 4, 5}) {
    const std::string expected = "([\x18], [\x19] or [1] to [" + std::to_string(count) +
                                 "] to Select, [\x11\xC4\xD9] to confirm choice, [X] to exit)";
    EXPECT_EQ(helpLine(count), expected);
    ScriptedConsole screen;
    QuizState state;
    QuestionRecord record = recordWithOptions(std::vector<int>(static_cast<std::size_t>(count), 9));
    drawQuestionScreen(screen.console, state, record);
    EXPECT_EQ(rowText(screen.screen(), 23), "    " + expected);
    EXPECT_EQ(rowText(screen.screen(), 23).size(), 76U);
  }
}

TEST(QuestionScreen, WritesTheQuestionOnRowsSixToEight) {
  ScriptedConsole screen;
  QuizState state;
  const QuestionRecord record = testing::ownBank().record(9);
  drawQuestionScreen(screen.console, state, record);
  EXPECT_EQ(textAt(screen.screen(), 6, 1, 80) + textAt(screen.screen(), 7, 1, 80) +
                textAt(screen.screen(), 8, 1, 80),
            std::string(view(record.questionText)));
  for (const int blank : {1, 5, 9, 17, 18, 19, 22, 24, 25}) {
    EXPECT_EQ(rowText(screen.screen(), blank), "") << "row " << blank;
  }
}

TEST(QuestionScreen, IsGreyWithoutAColourMonitorAndStillDrawsItsColour) {
  for (int i = 0; i < 20; ++i) {
    ScriptedConsole screen;
    ScriptedConsole twin;
    for (int j = 0; j < i; ++j) {
      screen.console.nextRandom();
      twin.console.nextRandom();
    }
    QuizState state;
    QuestionRecord record = recordWithOptions({9, 9});
    drawQuestionScreen(screen.console, state, record);
    twin.console.nextRandom();
    EXPECT_EQ(screen.screen().at(6, 1).foreground, 7);
    EXPECT_EQ(screen.screen().at(11, 31).foreground, 7);
    EXPECT_EQ(screen.console.randomState(), twin.console.randomState());
  }
}

}  // namespace
}  // namespace zq
