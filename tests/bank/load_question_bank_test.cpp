#include "bank/load_question_bank.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/question_cycle.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

TEST(LoadQuestionBank, FillsEveryRecordAndMarksTheBankLoaded) {
  std::optional<QuestionBank> bank;
  QuizState state;
  state.bankPhase = 1;
  loadQuestionBank(bank, state);
  ASSERT_TRUE(bank.has_value());
  EXPECT_EQ(state.bankPhase, 2);
  for (int number = 1; number <= QUESTION_COUNT; ++number) {
    const QuestionRecord& record = bank->record(number);
    const BuiltInQuestion& entry = BUILT_IN_BANK[static_cast<std::size_t>(number - 1)];
    EXPECT_EQ(record.asked, 0);
    EXPECT_EQ(record.optionCount, entry.optionCount);
    EXPECT_EQ(record.correctOption, entry.correctOption);
    EXPECT_EQ(view(record.questionText).substr(0, entry.questionText.size()), entry.questionText);
    EXPECT_EQ(view(record.explanation).find_last_not_of(' ') + 1, entry.explanation.size());
    EXPECT_TRUE(record.options[0].empty());
    for (int j = 1; j <= MAX_OPTIONS; ++j) {
      const std::string_view option = record.options[static_cast<std::size_t>(j)].view();
      if (j > record.optionCount) {
        EXPECT_TRUE(option.empty()) << "question " << number << " slot " << j;
        continue;
      }
      const std::string label = " " + std::to_string(j) + ". ";
      EXPECT_EQ(option, label + std::string(entry.options[static_cast<std::size_t>(j - 1)]))
          << "question " << number << " option " << j;
    }
  }
}

TEST(LoadQuestionBank, NinthRecordAsLoaded) {
  std::optional<QuestionBank> bank;
  QuizState state;
  loadQuestionBank(bank, state);
  const QuestionRecord& ninth = bank->record(9);
  EXPECT_EQ(view(ninth.questionText), "Raising the elevators..." + std::string(216, ' '));
  EXPECT_EQ(ninth.options[1].view().size(), 46U);
  EXPECT_EQ(ninth.options[2].view(), " 2. Moves the nose down by forcing the tail up");
  EXPECT_EQ(ninth.options[3].view().size(), 47U);
  EXPECT_EQ(view(ninth.explanation).substr(141), std::string(99, ' '));
}

TEST(LoadQuestionBank, FieldsAreFilledOrCutToTheirWidth) {
  struct Case {
    std::string text;
    std::string field;
  };
  const std::string full(240, 'f');
  for (const Case& c : {Case{"short", "short" + std::string(235, ' ')}, Case{full, full},
                        Case{full + "cut", full}, Case{"", std::string(240, ' ')}}) {
    EXPECT_EQ(view(fieldText(c.text)), c.field) << c.text.size() << " characters";
  }
}

TEST(LoadQuestionBank, FiveOptionsLabelTheFifthAndAddFourCharacters) {
  for (const BuiltInQuestion& entry : BUILT_IN_BANK) {
    if (entry.optionCount == 5) {
      const OptionText fifth = OptionText::labelled(5, entry.options[4]);
      EXPECT_EQ(fifth.view().substr(0, 4), " 5. ");
      EXPECT_EQ(fifth.view().size(), entry.options[4].size() + 4);
    }
  }
}

TEST(LoadQuestionBank, TheGateLoadsOnItsFirstPassThatDoesNotQuit) {
  struct Case {
    const char* keys;
    int bankPhase;
  };
  // Each run ends with X, at the gate or in the selector, and the score screen's key.
  for (const Case c : {Case{"X ", 1}, Case{"x ", 1}, Case{"aX ", 2}, Case{"\rbcx ", 2}}) {
    testing::ScriptedConsole screen;
    QuizState state;
    state.bankPhase = 1;
    screen.terminal.type(c.keys);
    runQuestionCycle(screen.console, state);
    EXPECT_EQ(state.bankPhase, c.bankPhase) << c.keys;
    EXPECT_EQ(screen.terminal.keysLeft(), 0U) << c.keys;
  }
}

}  // namespace
}  // namespace zq
