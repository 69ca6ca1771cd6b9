#include "bank/bank_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq {
namespace {

constexpr AuthoredQuestion SOUND = {
    .questionText = "Raising the elevators...",
    .options = {"Moves the nose up", "Moves the nose down"},
    .correctOption = 1,
    .explanation = "Elevators pitch the aircraft about its lateral axis.",
};

TEST(BankLimits, NameTheFirstEntryAndTheLimitItBreaks) {
  std::string longQuestion = "qqqqq";  // 31 words of five letters: 189 characters laid out
  for (int i = 1; i < 31; ++i) {
    longQuestion += " qqqqq";
  }
  const std::string longOption(75, 'o');
  const std::string longWord = "a " + std::string(81, 'w');
  struct Case {
    const char* name;
    AuthoredQuestion question;
    BankLimit limit;
  };
  auto with = [](auto change) {
    AuthoredQuestion question = SOUND;
    change(question);
    return question;
  };
  const std::vector<Case> cases = {
      {"sound", SOUND, BankLimit::none},
      {"one option", with([](auto& q) { q.options = {"Only one"}; }), BankLimit::optionCount},
      {"gap in the options", with([](auto& q) {
         q.options = {"One", "", "Three"};
       }),
       BankLimit::optionCount},
      {"correct 0", with([](auto& q) { q.correctOption = 0; }), BankLimit::correctOption},
      {"correct above count", with([](auto& q) { q.correctOption = 3; }), BankLimit::correctOption},
      {"short question", with([](auto& q) { q.questionText = "Sixteen letters."; }),
       BankLimit::questionLength},
      {"long question", with([&](auto& q) { q.questionText = longQuestion; }),
       BankLimit::questionLength},
      {"short explanation", with([](auto& q) { q.explanation = "Eighteen letters.."; }),
       BankLimit::explanationLength},
      {"short option", with([](auto& q) { q.options[1] = "No"; }), BankLimit::optionLength},
      {"long option", with([&](auto& q) { q.options[1] = longOption; }), BankLimit::optionLength},
      {"double quote", with([](auto& q) { q.explanation = "Said \"up\" to the elevators."; }),
       BankLimit::printableAscii},
      {"non-ASCII", with([](auto& q) { q.options[0] = "Bl\xC3\xA9riot"; }),
       BankLimit::printableAscii},
      {"double space", with([](auto& q) { q.questionText = "Raising  the elevators..."; }),
       BankLimit::singleSpaces},
      {"trailing space", with([](auto& q) { q.explanation = "Elevators pitch the aircraft. "; }),
       BankLimit::singleSpaces},
      {"word longer than a row", with([&](auto& q) { q.explanation = longWord; }),
       BankLimit::wordLongerThanRow},
  };
  for (const Case& c : cases) {
    const std::vector<AuthoredQuestion> bank = {SOUND, SOUND, c.question};
    const BankViolation violation = firstViolation(bank);
    EXPECT_EQ(violation.limit, c.limit) << c.name;
    EXPECT_EQ(violation.entry, c.limit == BankLimit::none ? 0 : 3) << c.name;
  }
}

TEST(BankLimits, LengthsCountTheLaidOutText) {
  // 163 plain characters take 242 once each short word is pushed to the next row.
  AuthoredQuestion question = SOUND;
  const std::string text = std::string(78, 'a') + " bb " + std::string(78, 'c') + " dd";
  question.questionText = text;
  ASSERT_LE(text.size(), 185U);
  EXPECT_EQ(layOutForRows(text).length, 242U);
  EXPECT_EQ(brokenLimit(question), BankLimit::questionLength);
}

}  // namespace
}  // namespace zq
