// SPDX-License-Identifier: MIT
#include "bank/question_bank.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bank/built_in_set.h"
#include "bank/load_question_bank.h"
#include "bank/row_layout.h"
#include "flow/question_cycle.h"
#include "support/own_set.h"
#include "support/scripted_terminal.h"
#include "turn/question_screen.h"

namespace zq {
namespace {

// The words of a laid-out text, where both spaces and row ends separate words.
std::vector<std::string> wordsOnRows(std::string_view laidOut) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i <= laidOut.size(); ++i) {
    if (i == laidOut.size() || laidOut[i] == ' ' || i % ROW_WIDTH == 0) {
      if (!word.empty()) {
        words.push_back(word);
      }
      word.clear();
    }
    if (i < laidOut.size() && laidOut[i] != ' ') {
      word.push_back(laidOut[i]);
    }
  }
  return words;
}

std::vector<std::string> plainWords(std::string_view plain) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(plain)};
  for (std::string word; stream >> word;) {
    words.push_back(word);
  }
  return words;
}

TEST(OwnSet, HoldsTheQuizsQuestionsWithTheirDistributionsOfOptionsAndAnswers) {
  const QuestionSet& set = builtInSet();
  ASSERT_EQ(set.questions.size(), static_cast<std::size_t>(QUESTION_COUNT));
  std::map<std::size_t, int> optionCounts;
  std::map<int, int> correctOptions;
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < set.questions.size(); ++i) {
    const FileQuestion& question = set.questions[i];
    ++optionCounts[question.options.size()];
    ++correctOptions[question.correctOption];
    const auto [where, inserted] = seen.emplace(question.question, i + 1);
    EXPECT_TRUE(inserted) << "questions " << where->second << " and " << i + 1;
  }
  EXPECT_EQ(optionCounts, (std::map<std::size_t, int>{{2, 14}, {3, 23}, {4, 75}, {5, 9}}));
  EXPECT_EQ(correctOptions, (std::map<int, int>{{1, 37}, {2, 31}, {3, 28}, {4, 23}, {5, 2}}));
}

TEST(OwnSet, EveryTextFallsOnTheRowsWordForWord) {
  const QuestionBank bank = testing::ownBank();
  for (int number = 1; number <= bank.count(); ++number) {
    const FileQuestion& question = builtInSet().questions[static_cast<std::size_t>(number - 1)];
    const QuestionRecord record = bank.record(number);
    for (const auto& [laidOut, plain] :
         {std::pair{view(record.questionText), question.question},
          std::pair{view(record.explanation), question.explanation}}) {
      // No word split at a row end and none lost: the rows read as the sentence.
      EXPECT_EQ(wordsOnRows(laidOut), plainWords(plain)) << "question " << number;
      for (std::size_t rowStart = ROW_WIDTH; rowStart < laidOut.size(); rowStart += ROW_WIDTH) {
        if (laidOut.substr(rowStart).find_first_not_of(' ') != std::string_view::npos) {
          EXPECT_NE(laidOut[rowStart], ' ') << "question " << number << " row at " << rowStart;
        }
      }
    }
  }
}

TEST(OwnSet, TheNinthRecordReadsAsItAlwaysHas) {
  const QuestionRecord ninth = testing::ownBank().record(9);
  EXPECT_EQ(view(ninth.questionText), "Raising the elevators..." + std::string(216, ' '));
  EXPECT_EQ(ninth.optionCount, 3);
  EXPECT_EQ(ninth.options[1].view(), " 1. Moves the nose up by forcing the tail down");
  EXPECT_EQ(ninth.options[2].view(), " 2. Moves the nose down by forcing the tail up");
  EXPECT_EQ(ninth.options[3].view(), " 3. Rips the tail clean off, killing all aboard");
  EXPECT_TRUE(ninth.options[0].empty());
  EXPECT_TRUE(ninth.options[4].empty());
  EXPECT_EQ(ninth.correctOption, 1);
  EXPECT_EQ(view(ninth.explanation),
            "Elevators are the controlling surfaces of the horizontal stabilizer, and are    used "
            "to pitch the aircraft up or down about the lateral axis." +
                std::string(99, ' '));
}

// A question file's question and explanation at their longest, over the widest option box.
TEST(QuestionBank, TextsOfThreeFullRowsStandAboveAndBelowTheWidestBox) {
  const std::string widest(MAX_OPTION_TEXT, 'w');
  std::string words;
  while (words.size() < 215) {
    words += "word ";
  }
  words += "last?";  // 220 characters, 16 words a row
  for (const std::string& text :
       {words, std::string(80, 'a') + " " + std::string(80, 'b') + " " + std::string(80, 'c')}) {
    const FileReading reading =
        readQuestionFile("# " + text + "\n- " + widest + "\n* No\n> " + text + "\n");
    ASSERT_TRUE(reading.ok()) << (reading.errors.empty() ? "" : reading.errors[0].message);
    const QuestionRecord record = QuestionBank(reading.set).record(1);
    testing::ScriptedConsole screen;
    QuizState state;
    drawQuestionScreen(screen.console, state, record);
    const std::string laidOut(layOutForRows(text).view());
    for (int row = 0; row < 3; ++row) {
      const std::string part = laidOut.substr(static_cast<std::size_t>(row) * ROW_WIDTH, ROW_WIDTH);
      EXPECT_EQ(testing::textAt(screen.screen(), 6 + row, 1, static_cast<int>(part.size())), part);
    }
    EXPECT_EQ(testing::rowText(screen.screen(), 9), "");
    EXPECT_EQ(testing::rowText(screen.screen(), 10), "\xDA" + std::string(78, '\xC4') + "\xBF");
    EXPECT_EQ(view(record.explanation).substr(0, laidOut.size()), laidOut);
  }
}

QuestionSet threeQuestions() {
  QuestionSet set;
  set.title = "Birds";
  for (const char* question : {"First?", "Second?", "Third?"}) {
    set.questions.push_back({question, {"Yes", "No"}, 1, "Because."});
  }
  return set;
}

TEST(QuestionBank, KeepsTheMissedQuestionsInTheSetsOrderUnderOneMissedTitle) {
  struct Case {
    std::string title;
    std::string missedTitle;
  };
  for (const Case& c :
       {Case{"Birds", "Missed: Birds"}, Case{"Missed: Birds", "Missed: Birds"}, Case{"", "Missed:"},
        Case{std::string(80, 'b'), "Missed: " + std::string(72, 'b')}}) {
    QuestionSet set = threeQuestions();
    set.title = c.title;
    QuestionBank bank(set);
    bank.markMissed(3);
    bank.markMissed(1);
    const QuestionSet missed = bank.missedQuestions();
    EXPECT_EQ(missed.title, c.missedTitle);
    ASSERT_EQ(missed.questions.size(), 2U) << c.title;
    EXPECT_EQ(missed.questions[0], set.questions[0]);
    EXPECT_EQ(missed.questions[1], set.questions[2]);
  }
}

TEST(QuestionBank, AQuestionKeptUntilRightLeavesOnlyByARightAnswer) {
  // Question 1 answered right, 2 wrongly, 3 asked and quit at; 4 never asked.
  QuestionSet set = threeQuestions();
  set.questions.push_back({"Fourth?", {"Yes", "No"}, 1, "Because."});
  QuestionBank bank(set);
  for (const int number : {1, 2, 3}) {
    bank.markAsked(number);
  }
  bank.markRight(1);
  bank.markMissed(2);
  struct Case {
    std::vector<bool> kept;
    std::vector<std::string> left;
  };
  for (const Case& c : {Case{{}, {"Second?"}},
                        {{true, true, true, true}, {"Second?", "Third?", "Fourth?"}},
                        {{true, false, false, true}, {"Second?", "Fourth?"}},
                        {{false, false, true}, {"Second?", "Third?"}}}) {
    std::vector<std::string> left;
    for (const FileQuestion& question : bank.missedQuestions(c.kept).questions) {
      left.push_back(question.question);
    }
    EXPECT_EQ(left, c.left) << c.kept.size();
  }
}

TEST(QuestionBank, KnowsTheTitlesOfItsMissedSets) {
  for (const auto& [title, missed] : {std::pair{"Missed: Birds", true},
                                      {"Missed:", true},
                                      {"Missed:Birds", false},
                                      {"Birds", false},
                                      {"missed: Birds", false},
                                      {"", false}}) {
    EXPECT_EQ(isMissedSetTitle(title), missed) << title;
  }
}

TEST(QuestionBank, ARoundAsksAtMostItsLimit) {
  for (const auto& [limit, length] : {std::pair{INT_MAX, 3}, {2, 2}, {3, 3}, {1, 1}, {10, 3}}) {
    EXPECT_EQ(QuestionBank(threeQuestions(), limit).roundLength(), length) << limit;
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
    runQuestionCycle(screen.console, state, builtInSet(), INT_MAX);
    EXPECT_EQ(state.bankPhase, c.bankPhase) << c.keys;
    EXPECT_EQ(screen.terminal.keysLeft(), 0U) << c.keys;
  }
}

}  // namespace
}  // namespace zq
