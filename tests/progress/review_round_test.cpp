// SPDX-License-Identifier: MIT
#include "progress/review_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace zq {
namespace {

// Checks which questions a review round asks and in what order, against one fixed moment so that
// no result depends on the clock. Cards are built by their distance in days from that moment and
// go to chooseReviewRound with a limit and a seed. A table of cases checks the exact order of the
// due questions, and of the new ones after them the number and that none comes twice. Further
// tests check how the seed orders the new ones, and how stored cards are matched to a set's keys.
constexpr UtcMillis NOW = 1'800'000'000'000;

// A question due `daysAgo` days ago after a review `reviewedDaysAgo` days ago, with the given
// stability: the longer since its review, or the less stable, the less likely it is remembered.
std::optional<CardState> card(double daysAgo, double reviewedDaysAgo, double stability = 5) {
  // Days count backwards from NOW, so a negative number lies in the future: -3 gives a card due in
  // three days. The cast drops fractions of a millisecond.
  const auto at = [](double days) { return NOW - static_cast<UtcMillis>(days * MILLIS_PER_DAY); };
  return CardState{stability, 5, at(daysAgo), at(reviewedDaysAgo), 3, 0};
}

std::vector<std::size_t> indices(std::initializer_list<std::size_t> list) {
  return list;
}

TEST(ReviewRound, AsksTheDueLeastRememberedFirstThenNewOnesUpToTheLimit) {
  const std::optional<CardState> NEW;
  struct Case {
    const char* name;
    std::vector<std::optional<CardState>> cards;
    std::optional<int> limit;
    std::vector<std::size_t> due;  // the round's due questions, in order
    std::size_t fresh;             // how many new ones follow
    // The earliest due time after NOW among the cards, whether or not the round asks anything;
    // empty when no card is due later.
    std::optional<UtcMillis> nextDue;
  };
  // The numbers of new questions follow from the limit. With none given, ten of the eleven new
  // ones are asked after both due ones. A limit of 12 with one due leaves room for 11 of the 12
  // new ones. A limit of 2 with three due, reviewed 3, 40 and 12 days ago, keeps the last two and
  // has no room for a new one.
  const std::vector<Case> cases = {
      {"reviewed longest ago first, then ties by index",
       {card(1, 9), card(1, 20), card(1, 9), card(1, 4)},
       std::nullopt,
       indices({1, 0, 2, 3}),
       0,
       std::nullopt},
      {"the least stable first",
       {card(1, 6, 30), card(1, 6, 2), card(1, 6, 8)},
       std::nullopt,
       indices({1, 2, 0}),
       0,
       std::nullopt},
      {"due at this very moment is due, a moment later is not",
       {card(0, 5), card(-1.0 / MILLIS_PER_DAY, 5), card(-3, 5)},
       std::nullopt,
       indices({0}),
       0,
       NOW + 1},
      {"every due one and ten new without a limit",
       {NEW, NEW, NEW, NEW, NEW, card(2, 10), NEW, NEW, NEW, NEW, NEW, NEW, card(1, 30)},
       std::nullopt,
       indices({12, 5}),
       10,
       std::nullopt},
      {"the limit keeps the least remembered due ones and no new",
       {card(1, 3), NEW, card(1, 40), card(1, 12), card(-2, 1)},
       2,
       indices({2, 3}),
       0,
       NOW + 2 * MILLIS_PER_DAY},
      {"new ones fill the limit beyond ten",
       {card(1, 3), NEW, NEW, NEW, NEW, NEW, NEW, NEW, NEW, NEW, NEW, NEW, NEW},
       12,
       indices({0}),
       11,
       std::nullopt},
      {"a limit of none asks nothing", {card(1, 3), NEW}, 0, {}, 0, std::nullopt},
      {"nothing due and nothing new: only when the next is due",
       {card(-5, 1), card(-0.5, 2), card(-9, 1)},
       std::nullopt,
       {},
       0,
       NOW + MILLIS_PER_DAY / 2},
      {"an empty set", {}, std::nullopt, {}, 0, std::nullopt},
      {"a stability that is no number, as a browser's store can give, counts as forgotten",
       {card(1, 2), card(1, 3, std::nan("")), card(1, 30)},
       std::nullopt,
       indices({1, 2, 0}),
       0,
       std::nullopt},
  };
  for (const Case& c : cases) {
    const ReviewRound round = chooseReviewRound(c.cards, NOW, c.limit, 7);
    // Must stop the test when it fails: the iterators below step c.due.size() places into the
    // questions and would run past the end of a shorter round.
    ASSERT_EQ(round.questions.size(), c.due.size() + c.fresh) << c.name;
    EXPECT_EQ(std::vector(round.questions.begin(), round.questions.begin() + c.due.size()), c.due)
        << c.name;
    // A set drops repeats, so its size falls short of c.fresh if a new question was chosen twice.
    // The order of the new ones is left open here, as it depends on the seed.
    const std::set<std::size_t> fresh(round.questions.begin() + c.due.size(),
                                      round.questions.end());
    EXPECT_EQ(fresh.size(), c.fresh) << c.name << ": a new question twice";
    for (const std::size_t index : fresh) {
      EXPECT_FALSE(c.cards[index].has_value()) << c.name << ": question " << index << " is not new";
    }
    EXPECT_EQ(round.due, static_cast<int>(c.due.size())) << c.name;
    EXPECT_EQ(round.fresh, static_cast<int>(c.fresh)) << c.name;
    EXPECT_EQ(round.nextDue, c.nextDue) << c.name;
  }
}

TEST(ReviewRound, TheSeedGivesTheOrderOfNewQuestionsAndAShorterRoundIsTheStartOfALonger) {
  const std::vector<std::optional<CardState>> cards(40);
  const ReviewRound round = chooseReviewRound(cards, NOW, 30, 12345);
  EXPECT_EQ(chooseReviewRound(cards, NOW, 30, 12345).questions, round.questions);
  EXPECT_NE(chooseReviewRound(cards, NOW, 30, 12346).questions, round.questions);
  const ReviewRound shorter = chooseReviewRound(cards, NOW, 5, 12345);
  EXPECT_TRUE(
      std::equal(shorter.questions.begin(), shorter.questions.end(), round.questions.begin()));
  // Without a limit the round has ten new questions, and they are the first ten of the round of 30
  // with the same seed.
  EXPECT_EQ(chooseReviewRound(cards, NOW, std::nullopt, 12345).questions,
            std::vector(round.questions.begin(), round.questions.begin() + 10));
}

TEST(ReviewRound, EveryNewQuestionIsAsFrequentlyFirstOverManySeeds) {
  const std::vector<std::optional<CardState>> cards(5);
  std::array<int, 5> first{};
  // With 5000 seeds and five questions, an even choice puts each first about 1000 times; the
  // bounds allow a tenth either way. The seeds are fixed, so a run cannot fail by chance.
  for (std::uint32_t seed = 0; seed < 5000; ++seed) {
    ++first[chooseReviewRound(cards, NOW, std::nullopt, seed).questions.front()];
  }
  for (std::size_t index = 0; index < first.size(); ++index) {
    EXPECT_GT(first[index], 900) << "question " << index;
    EXPECT_LT(first[index], 1100) << "question " << index;
  }
}

TEST(ReviewRound, CardsAreFoundByKeyInTheSetsOrder) {
  const std::vector<ScheduledQuestion> schedule = {{"b", *card(1, 2)}, {"a", *card(3, 4)}};
  // The key "c" has no card and must still take its place as an empty one, and the repeated "a"
  // must get its card both times, so that positions in the result match positions in the set.
  const std::vector<std::string> keys = {"a", "c", "b", "a"};
  const std::vector<std::optional<CardState>> expected = {card(3, 4), std::nullopt, card(1, 2),
                                                          card(3, 4)};
  EXPECT_EQ(cardsOf(keys, schedule), expected);
}

}  // namespace
}  // namespace zq
