#include "bank/built_in_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bank/authored_bank.h"
#include "bank/row_layout.h"

namespace zq {
namespace {

// The words of a laid-out text, where both spaces and row ends separate words.
std::vector<std::string> wordsOnRows(std::string_view laidOut) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i <= laidOut.size(); ++i) {
    const bool rowEnd = i % ROW_WIDTH == 0;
    if (i == laidOut.size() || laidOut[i] == ' ' || rowEnd) {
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

TEST(BuiltInBank, EveryTextFallsOnTheRowsWordForWord) {
  for (std::size_t i = 0; i < BUILT_IN_BANK.size(); ++i) {
    const BuiltInQuestion& entry = BUILT_IN_BANK[i];
    const AuthoredQuestion& authored = AUTHORED_BANK[i];
    for (const auto& [laidOut, plain] : {std::pair{entry.questionText, authored.questionText},
                                         std::pair{entry.explanation, authored.explanation}}) {
      // No word split at a row end and none lost: the rows read as the sentence.
      EXPECT_EQ(wordsOnRows(laidOut), plainWords(plain)) << "entry " << i + 1;
      for (std::size_t rowStart = ROW_WIDTH; rowStart < laidOut.size(); rowStart += ROW_WIDTH) {
        EXPECT_NE(laidOut[rowStart], ' ') << "entry " << i + 1 << " row starting " << rowStart;
      }
    }
  }
}

TEST(BuiltInBank, KeepsTheDistributionsOfOptionsAndAnswers) {
  std::map<int, int> optionCounts;
  std::map<int, int> correctOptions;
  for (const BuiltInQuestion& entry : BUILT_IN_BANK) {
    ++optionCounts[entry.optionCount];
    ++correctOptions[entry.correctOption];
    for (int j = 0; j < MAX_OPTIONS; ++j) {
      EXPECT_EQ(entry.options[static_cast<std::size_t>(j)].empty(), j >= entry.optionCount);
    }
  }
  EXPECT_EQ(optionCounts, (std::map<int, int>{{2, 14}, {3, 23}, {4, 75}, {5, 9}}));
  EXPECT_EQ(correctOptions, (std::map<int, int>{{1, 37}, {2, 31}, {3, 28}, {4, 23}, {5, 2}}));
}

TEST(BuiltInBank, NinthEntryReadsAsGiven) {
  const BuiltInQuestion& ninth = BUILT_IN_BANK[8];
  EXPECT_EQ(ninth.questionText, "Raising the elevators...");
  EXPECT_EQ(ninth.optionCount, 3);
  EXPECT_EQ(ninth.options[0], "Moves the nose up by forcing the tail down");
  EXPECT_EQ(ninth.options[1], "Moves the nose down by forcing the tail up");
  EXPECT_EQ(ninth.options[2], "Rips the tail clean off, killing all aboard");
  EXPECT_EQ(ninth.correctOption, 1);
  EXPECT_EQ(ninth.explanation,
            "Elevators are the controlling surfaces of the horizontal stabilizer, and are    used "
            "to pitch the aircraft up or down about the lateral axis.");
}

TEST(BuiltInBank, NoTwoQuestionsAreTheSame) {
  std::map<std::string_view, int> seen;
  for (std::size_t i = 0; i < BUILT_IN_BANK.size(); ++i) {
    const auto [where, inserted] = seen.emplace(BUILT_IN_BANK[i].questionText, i + 1);
    EXPECT_TRUE(inserted) << "entries " << where->second << " and " << i + 1;
  }
}

}  // namespace
}  // namespace zq
