// SPDX-License-Identifier: MIT
#include "turn/answer_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/load_question_bank.h"
#include "support/own_set.h"
#include "support/scripted_terminal.h"
#include "turn/question_screen.h"
#include "turn/question_turn.h"

namespace zq {
namespace {

using testing::rowText;
using testing::ScriptedConsole;
using testing::ScriptExhausted;
using testing::textAt;

constexpr int COLOUR = 11;  // light cyan: the bar is black on cyan (11 - 8)

QuestionRecord fourOptions(int correct) {
  QuestionRecord record;
  record.optionCount = 4;
  const std::vector<std::string> texts = {"Ailerons", "Rudder pedals", "Elevator", "Throttle"};
  for (int j = 1; j <= 4; ++j) {
    record.options[static_cast<std::size_t>(j)] =
        OptionText::labelled(j, texts[static_cast<std::size_t>(j - 1)]);
  }
  record.correctOption = static_cast<std::int16_t>(correct);
  return record;
}

struct Selector {
  ScriptedConsole screen;
  QuizState state;
  QuestionRecord record = fourOptions(3);
  OptionBox box{};

  Selector() {
    state.colourMonitor = 1;
    box = drawQuestionScreen(screen.console, state, record);
    state.screenColour = COLOUR;  // fixed, whatever the screen drew
    screen.console.setColour(COLOUR);
  }

  SelectorResult run(const std::vector<Key>& keys) {
    for (const Key key : keys) {
      screen.terminal.queue(key);
    }
    return answerSelector(screen.console, state, record, box.optionColumn);
  }

  // The options drawn as the bar: black on the screen colour.
  std::vector<int> highlighted() const {
    std::vector<int> options;
    for (int k = 1; k <= record.optionCount; ++k) {
      const Cell& cell = screen.screen().at(10 + k, box.optionColumn);
      if (cell.foreground == 0 && cell.background == COLOUR % 8) {
        options.push_back(k);
      }
    }
    return options;
  }
};

Key key(char c) {
  return characterKey(static_cast<std::uint8_t>(c));
}
const Key UP = extendedKey(scan::UP);
const Key DOWN = extendedKey(scan::DOWN);
const Key ENTER = key('\r');

TEST(AnswerSelector, KeysMoveTheBarRoundTheOptions) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    int highlighted;
  };
  const std::vector<Case> cases = {
      {"starts on the first", {}, 1},
      {"up wraps to the last", {UP}, 4},
      {"down wraps to the first", {DOWN, DOWN, DOWN, DOWN}, 1},
      {"down and up", {DOWN, DOWN, UP}, 2},
      {"digits jump", {key('3')}, 3},
      {"last digit", {key('2'), key('4')}, 4},
      {"digits out of range do nothing", {key('2'), key('0'), key('5'), key('9')}, 2},
      {"other keys do nothing",
       {key('3'), key('a'), key(' '), key(27), key(8), key('\t'), extendedKey(scan::LEFT),
        extendedKey(scan::RIGHT), extendedKey(scan::F1), extendedKey(scan::HOME),
        extendedKey(scan::PAGE_DOWN)},
       3},
  };
  for (const Case& c : cases) {
    Selector selector;
    // Without Enter the selector waits on; the script ends there.
    EXPECT_THROW(selector.run(c.keys), ScriptExhausted) << c.name;
    EXPECT_EQ(selector.highlighted(), std::vector<int>{c.highlighted}) << c.name;
    EXPECT_EQ(selector.state.askedCount, 0) << c.name;
  }
}

TEST(AnswerSelector, AtEveryWaitTheAttentionIsOnTheBarAndAfterTheRevealOnTheVerdict) {
  for (const Key last : {ENTER, key('x')}) {
    Selector selector;
    const int column = selector.box.optionColumn + 1;  // past the label's blank
    selector.run({key('3'), UP, extendedKey(scan::LEFT), UP, UP, last});
    const std::vector<std::optional<ScreenPlace>> atKeys = {
        ScreenPlace{11, column}, ScreenPlace{13, column}, ScreenPlace{12, column},
        ScreenPlace{12, column}, ScreenPlace{11, column}, ScreenPlace{14, column}};
    EXPECT_EQ(selector.screen.terminal.attentionAtKeys(), atKeys);
    EXPECT_EQ(textAt(selector.screen.screen(), 14, column, 2), "4.");  // the option's first
    if (last == ENTER) {
      EXPECT_EQ(selector.screen.console.attention(), (ScreenPlace{17, 1}));
      EXPECT_EQ(textAt(selector.screen.screen(), 17, 1, 6), "Wrong.");
      // The console's own cursor keeps its rules: the explanation's row.
      EXPECT_EQ(selector.screen.console.cursorRow(), 19);
      EXPECT_EQ(selector.screen.console.cursorColumn(), 1);
    } else {
      EXPECT_EQ(selector.screen.console.attention(), (ScreenPlace{14, column}));
    }
  }
}

TEST(AnswerSelector, XOrLowerXQuitsAtOnceWithNothingCounted) {
  for (const char quit : {'X', 'x'}) {
    Selector selector;
    selector.state.score = 4;
    selector.state.askedCount = 6;
    EXPECT_EQ(selector.run({DOWN, key(quit), ENTER}), SelectorResult::quit);
    EXPECT_EQ(selector.state.askedCount, 6);
    EXPECT_EQ(selector.state.score, 4);
    EXPECT_EQ(rowText(selector.screen.screen(), 17), "");
    EXPECT_EQ(selector.screen.terminal.keysLeft(), 1U);  // the Enter after X stays queued
    EXPECT_EQ(selector.screen.console.foregroundNumber(), COLOUR);
    EXPECT_EQ(selector.screen.console.backgroundNumber(), 0);
    EXPECT_TRUE(selector.screen.terminal.tones().empty());
  }
}

TEST(AnswerSelector, ARightAnswerBlinksCountsAndSoundsHigh) {
  Selector selector;
  EXPECT_EQ(selector.run({key('3'), ENTER}), SelectorResult::right);
  const ScreenGrid& grid = selector.screen.screen();
  const Cell revealed = grid.at(13, selector.box.optionColumn);
  EXPECT_TRUE(revealed.blink);
  EXPECT_EQ(revealed.foreground, COLOUR);
  EXPECT_EQ(revealed.background, 0);
  EXPECT_TRUE(selector.highlighted().empty());
  EXPECT_EQ(rowText(grid, 17), "Right.");
  ASSERT_EQ(selector.screen.terminal.tones().size(), 1U);
  EXPECT_EQ(selector.screen.terminal.tones()[0].hertz, 1046);
  EXPECT_NEAR(std::chrono::duration<double>(selector.screen.terminal.tones()[0].length).count(),
              1 / 18.2, 1e-6);
  EXPECT_EQ(selector.state.askedCount, 1);
  EXPECT_EQ(selector.state.score, 1);
  EXPECT_EQ(selector.screen.console.cursorRow(), 19);
  EXPECT_EQ(selector.screen.console.cursorColumn(), 1);
  EXPECT_EQ(selector.screen.console.foregroundNumber(), COLOUR);
  EXPECT_EQ(selector.screen.console.backgroundNumber(), 0);
}

TEST(AnswerSelector, AWrongAnswerKeepsTheChoiceHighlightedAndSoundsLow) {
  Selector selector;
  EXPECT_EQ(selector.run({ENTER}), SelectorResult::wrong);  // Enter first chooses option 1
  const ScreenGrid& grid = selector.screen.screen();
  EXPECT_EQ(selector.highlighted(), std::vector<int>{1});
  EXPECT_TRUE(grid.at(13, selector.box.optionColumn).blink);
  EXPECT_FALSE(grid.at(11, selector.box.optionColumn).blink);
  EXPECT_EQ(rowText(grid, 17), "Wrong.");
  ASSERT_EQ(selector.screen.terminal.tones().size(), 1U);
  EXPECT_EQ(selector.screen.terminal.tones()[0].hertz, 246);
  EXPECT_EQ(selector.state.askedCount, 1);
  EXPECT_EQ(selector.state.score, 0);
}

TEST(AnswerSelector, TheVerdictRowAddsTheChosenOptionsFeedbackAndNoOtherOnesWithinItsRow) {
  const std::string longest =
      "Ailerons roll the aeroplane about its long axis; the elevator pitches it.";
  ASSERT_EQ(longest.size(), MAX_FEEDBACK_TEXT);
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::string verdict;
  };
  const std::vector<Case> cases = {
      {"right", {key('3'), ENTER}, "Right. The elevator sets the pitch."},
      {"wrong, the longest feedback filling the row", {ENTER}, "Wrong. " + longest},
      {"wrong, on an option without feedback", {key('2'), ENTER}, "Wrong."},
  };
  for (const Case& c : cases) {
    Selector selector;
    selector.record.feedback[1] = FeedbackText::of(longest);
    selector.record.feedback[3] = FeedbackText::of("The elevator sets the pitch.");
    selector.record.feedback[4] = FeedbackText::of("The throttle sets the power.");
    selector.run(c.keys);
    const ScreenGrid& grid = selector.screen.screen();
    EXPECT_EQ(rowText(grid, 17), c.verdict) << c.name;
    EXPECT_EQ(rowText(grid, 18), "") << c.name;
    EXPECT_EQ(selector.screen.console.cursorRow(), 19) << c.name;
    EXPECT_EQ(selector.screen.console.cursorColumn(), 1) << c.name;
  }
}

TEST(AnswerSelector, TheBarIsAsLongAsTheLabelledOption) {
  Selector selector;
  const ScreenRow before = selector.screen.screen().row(14);
  EXPECT_THROW(selector.run({key('4')}), ScriptExhausted);
  const ScreenGrid& grid = selector.screen.screen();
  const int column = selector.box.optionColumn;
  const int length = static_cast<int>(selector.record.options[4].view().size());  // " 4. Throttle"
  EXPECT_EQ(grid.at(14, column + length - 1).background, COLOUR % 8);
  for (int c = column + length; c < selector.box.rightColumn(); ++c) {
    EXPECT_EQ(grid.at(14, c), before[static_cast<std::size_t>(c - 1)]) << "column " << c;
  }
  EXPECT_EQ(grid.at(14, selector.box.rightColumn()).code, 0xB3);
}

TEST(QuestionTurn, KeysTypedBeforeTheScreenIsDrawnAreHandledInOrder) {
  ScriptedConsole screen;
  QuizState state;
  QuestionBank bank = testing::ownBank();
  // Typed ahead: down, down, up, Enter: option 2 is the answer.
  screen.terminal.queue({DOWN, DOWN, UP, ENTER});
  EXPECT_EQ(questionTurn(screen.console, state, bank), TurnResult::goOn);
  EXPECT_EQ(screen.terminal.keysLeft(), 0U);
  const std::string verdict = rowText(screen.screen(), 17);
  int shown = 0;
  for (int number = 1; number <= QUESTION_COUNT; ++number) {
    if (bank.asked(number)) {
      ++shown;
      const QuestionRecord record = bank.record(number);
      EXPECT_EQ(verdict, record.correctOption == 2 ? "Right." : "Wrong.");
      EXPECT_EQ(textAt(screen.screen(), 19, 1, 80),
                std::string(view(record.explanation).substr(0, 80)));
      // Only a wrong answer is kept to play again.
      EXPECT_EQ(bank.missedQuestions().questions.size(), verdict == "Wrong." ? 1U : 0U);
    }
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(screen.console.cursorRow(), 22);
}

TEST(QuestionTurn, WithoutAnExplanationItsRowsStayEmptyUnderTheVerdictAndItsFeedback) {
  QuestionSet set = {
      .title = "",
      .questions = {{.question = "Which city is the capital of France?",
                     .options = {"Berlin", "Paris"},
                     .correctOption = 2,
                     .explanation = "",
                     .feedback = {"Berlin is the capital of Germany.", ""}}},
  };
  ScriptedConsole screen;
  QuizState state;
  QuestionBank bank(set);
  screen.terminal.queue(ENTER);
  EXPECT_EQ(questionTurn(screen.console, state, bank), TurnResult::goOn);
  EXPECT_EQ(rowText(screen.screen(), 17), "Wrong. Berlin is the capital of Germany.");
  for (int row = 18; row <= 22; ++row) {
    EXPECT_EQ(rowText(screen.screen(), row), "") << "row " << row;
  }
  EXPECT_EQ(screen.console.cursorRow(), 19);
  EXPECT_EQ(screen.console.cursorColumn(), 1);
}

}  // namespace
}  // namespace zq
