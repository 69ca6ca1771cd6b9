// SPDX-License-Identifier: MIT
#include "flow/player_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "flow/start_up.h"
#include "progress/question_key.h"
#include "support/memory_progress_store.h"
#include "support/own_set.h"
#include "support/plain_game.h"
#include "support/scripted_terminal.h"

namespace zq {
namespace {

using testing::MemoryProgressStore;
using testing::rowText;
using testing::ScriptedConsole;

// Tests how the answers of a game reach a progress store and how a review is made up from them. A
// TestWorld supplies the store, the clock and the time zone through the callbacks of a
// ProgressAccess. RunProgress opens the store through them when it is first needed, its keeper
// records the answers, and lastWord tells after the game what went wrong. makeReview goes the
// other way: it reads the store and fills in the game's order, seed and counts, and that game is
// then played in lines and on the full screen.
constexpr UtcMillis JAN_4_2027 = 1'799'020'800'000;  // 00:00 UTC
constexpr UtcMillis HOUR = 3'600'000;
constexpr int VERDICT_ROW = 17;
constexpr int EXPLANATION_ROW = 19;

// A world of one memory store, a clock standing at a time of its own and a time zone an hour
// east of UTC.
struct TestWorld {
  std::unique_ptr<MemoryProgressStore> owned = std::make_unique<MemoryProgressStore>();
  // This reference is how the tests look into the store after open has moved the pointer away.
  // Moving a unique_ptr does not move the object, so it stays valid while the new owner lives. It
  // must be declared after owned, since members are initialised in that order.
  MemoryProgressStore& store = *owned;
  UtcMillis now = JAN_4_2027 + 9 * HOUR;
  // In hundredths of a second this is 10:02:03.45. It is set apart from now, and the seed test
  // relies on it.
  int hundredthsSinceMidnight = 3'612'345;
  std::optional<std::string> opening;  // why the store cannot be opened, when it cannot
  int opens = 0;

  // The callbacks hold this world's address, so the world must outlive the access and must not be
  // moved once it has been made.
  ProgressAccess access() {
    ProgressAccess access;
    // There are three outcomes: a store, a text saying why it cannot be opened, or nullopt when
    // there is no place for one. The last is not given here but by a test of its own.
    access.open = [this](const std::optional<std::string>&) -> std::optional<ProgressStoreOpening> {
      ++opens;
      if (opening) {
        return ProgressStoreOpening(*opening);
      }
      // The store can be handed over only once, as a second call would pass on a null pointer.
      // opens lets the tests show that there is no second call.
      return ProgressStoreOpening(std::move(owned));
    };
    access.now = [this] { return now; };
    access.localTime = [](UtcMillis time) {
      // The zone's hour is added before the time is split up as UTC, so the result does not depend
      // on the time zone of the machine running the test.
      const std::time_t seconds = static_cast<std::time_t>((time + HOUR) / 1000);
      std::tm utc{};
      gmtime_r(&seconds, &utc);
      return LocalTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min};
    };
    access.hundredthsSinceMidnight = [this] { return hundredthsSinceMidnight; };
    return access;
  }
};

QuestionSet setOf(int count) {
  QuestionSet set{"Numbers", {}};
  // Numbers start at 1 and indexes at 0, so questions[2] is "Is 3 a number?". The texts all
  // differ, which gives each question a key of its own, and the right option is the first in each.
  for (int i = 1; i <= count; ++i) {
    set.questions.push_back({"Is " + std::to_string(i) + " a number?",
                             {"Yes", "No"},
                             1,
                             "Because " + std::to_string(i) + "."});
  }
  return set;
}

// A question answered once before, so that it is due at the time given.
void answeredBefore(MemoryProgressStore& store, const FileQuestion& question, double stability,
                    UtcMillis lastReview, UtcMillis due) {
  KeptAnswer answer;
  answer.questionKey = questionKeyOf(question);
  answer.answeredAt = lastReview;
  answer.right = true;
  // CardState takes the due time before the last review, the other way round from this function's
  // parameters. Both are UtcMillis, so the compiler would not notice a swap.
  store.record(answer, CardState{stability, 5, due, lastReview, 1, 0});
}

TEST(PlayerProgress, EveryAnswerIsKeptOnceItsVerdictAndExplanationAreOnTheScreen) {
  TestWorld world;
  const ProgressAccess access = world.access();
  RunProgress progress(access, std::nullopt);
  ScriptedConsole screen;
  Game game = testing::ownGame();
  game.seed = 99;
  const AnswerKeeper keep = progress.keeper();
  std::vector<std::string> shownWhenKept;
  // The real keeper is wrapped so that the rows on the screen can be noted at the very moment an
  // answer is kept. Looking after the game would not show which came first.
  game.keepAnswer = [&](const FileQuestion& question, const GivenAnswer& answer) {
    shownWhenKept.push_back(rowText(screen.terminal.shown(), VERDICT_ROW).substr(0, 6) + " " +
                            rowText(screen.terminal.shown(), EXPLANATION_ROW).substr(0, 10));
    keep(question, answer);
  };
  // Two answers, then X at the next gate.
  screen.terminal.type("n a\ra\rx ");
  QuizState state;
  runQuiz(screen.console, state, game);

  ASSERT_EQ(world.store.answers().size(), 2U);
  ASSERT_EQ(shownWhenKept.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const KeptAnswer& kept = world.store.answers()[i];
    EXPECT_EQ(kept.chosenOption, 1);
    // Enter without moving chooses option 1, so the answer is right just when option 1 is the
    // correct one.
    EXPECT_EQ(kept.right, kept.correctOption == 1);
    EXPECT_EQ(kept.answeredAt, world.now);
    EXPECT_EQ(shownWhenKept[i].substr(0, 6), kept.right ? "Right." : "Wrong.");
    // Six characters of verdict and a space make 7, so anything longer means that the explanation
    // had been drawn.
    EXPECT_GT(shownWhenKept[i].size(), 7U) << "no explanation on the screen yet";
  }
  EXPECT_NE(world.store.answers()[0].questionKey, world.store.answers()[1].questionKey);
  EXPECT_EQ(progress.lastWord(), std::nullopt);
}

TEST(PlayerProgress, AQuestionLeftWithXKeepsNothingOnTheScreenOrInLines) {
  TestWorld world;
  const ProgressAccess access = world.access();
  RunProgress progress(access, std::nullopt);
  Game game = testing::ownGame();
  game.seed = 5;
  game.keepAnswer = progress.keeper();
  ScriptedConsole screen;
  // "a" passes the gate and "x" leaves while the question is waiting for its answer.
  screen.terminal.type("n ax ");
  QuizState state;
  runQuiz(screen.console, state, game);
  EXPECT_TRUE(world.store.answers().empty());

  // In lines: one answer, then X.
  testing::plainTranscript(game, "2\nx\n");
  ASSERT_EQ(world.store.answers().size(), 1U);
  EXPECT_EQ(world.store.answers()[0].chosenOption, 2);
}

TEST(PlayerProgress, SaysAfterTheGameWhyProgressWasNotSavedOnce) {
  const FileQuestion question = setOf(1).questions[0];
  {
    TestWorld world;
    world.opening = "cannot create /nowhere/progress.sqlite3: No such file or directory";
    const ProgressAccess access = world.access();
    RunProgress progress(access, std::nullopt);
    progress.keeper()(question, {1, 1, true, 2});
    // After a failed opening there is no store to hand out, and callers have to check for null.
    EXPECT_EQ(progress.store(), nullptr);
    EXPECT_EQ(progress.lastWord(),
              "progress was not saved: cannot create /nowhere/progress.sqlite3: No such file or "
              "directory");
  }
  {
    TestWorld world;
    const ProgressAccess access = world.access();
    RunProgress progress(access, std::nullopt);
    world.store.failRecording("database or disk is full");
    const AnswerKeeper keep = progress.keeper();
    keep(question, {1, 1, true, 2});
    // A second answer fails in the same way, yet the reason must appear once and not once for each
    // answer lost.
    keep(question, {1, 2, false, 3});
    EXPECT_EQ(progress.lastWord(), "progress was not saved: database or disk is full");
  }
  {
    // A store that kept every answer but has something to say of what it read.
    TestWorld world;
    const ProgressAccess access = world.access();
    RunProgress progress(access, std::nullopt);
    // store() opens the store without waiting for an answer, the way a review needs it. The answer
    // recorded next has to go into that same store.
    ASSERT_NE(progress.store(), nullptr);
    world.store.sayProblem("some values in p.sqlite3 could not be used and were left out");
    progress.keeper()(question, {1, 1, true, 2});
    ASSERT_EQ(world.store.answers().size(), 1U);
    EXPECT_EQ(world.store.answers()[0].chosenOption, 1);
    // The words come without "progress was not saved", because the answer was in fact kept.
    EXPECT_EQ(progress.lastWord(), "some values in p.sqlite3 could not be used and were left out");
  }
  {
    // No place for a store at all: nothing kept and nothing said.
    ProgressAccess access;
    // The other callbacks are left unset, so the keeper has to give up before it asks for the
    // time.
    access.open = [](const std::optional<std::string>&) { return std::nullopt; };
    RunProgress progress(access, std::nullopt);
    progress.keeper()(question, {1, 1, true, 2});
    EXPECT_EQ(progress.store(), nullptr);
    EXPECT_EQ(progress.lastWord(), std::nullopt);
  }
}

// Not on the way to the first frame, and not at all for a game left before its first answer;
// a store that cannot be opened is not tried again at every answer.
TEST(PlayerProgress, AGameOpensTheStoreAtItsFirstAnswerAndOnlyOnce) {
  const QuestionSet set = setOf(2);
  // Run once with a store that opens and once with one that does not. Two answers are given each
  // time, and opens must be 1 in both runs.
  for (const bool opens : {true, false}) {
    TestWorld world;
    if (!opens) {
      world.opening = "p.sqlite3 is not a database";
    }
    const ProgressAccess access = world.access();
    RunProgress progress(access, std::nullopt);
    const AnswerKeeper keep = progress.keeper();
    // Neither making the RunProgress nor asking for its keeper may open the store.
    EXPECT_EQ(world.opens, 0);
    EXPECT_EQ(progress.lastWord(), std::nullopt) << "nothing to save, nothing lost";
    keep(set.questions[0], {1, 1, true, 2});
    keep(set.questions[1], {2, 1, false, 3});
    EXPECT_EQ(world.opens, 1);
    EXPECT_EQ(world.store.answers().size(), opens ? 2U : 0U);
    // With two answers lost there is something to say; with both kept there is not.
    EXPECT_EQ(progress.lastWord().has_value(), !opens);
  }
}

TEST(PlayerProgress, AReviewAsksTheDueQuestionsLeastRememberedFirstThenNewOnesAndSaysHowMany) {
  TestWorld world;
  const QuestionSet set = setOf(6);
  const UtcMillis now = world.now;
  // Question 3 is far more likely to be forgotten than question 1; question 5 is not due yet.
  answeredBefore(world.store, set.questions[0], 30, now - 31 * MILLIS_PER_DAY, now - HOUR);
  answeredBefore(world.store, set.questions[2], 1, now - 9 * MILLIS_PER_DAY,
                 now - 8 * MILLIS_PER_DAY);
  answeredBefore(world.store, set.questions[4], 10, now - MILLIS_PER_DAY, now + 9 * MILLIS_PER_DAY);
  const ProgressAccess access = world.access();
  RunProgress progress(access, std::nullopt);
  Game game;
  game.set = set;
  game.seed = 1234;
  // nullopt means that the game has been made ready; a text would say why there is nothing to ask.
  // The limit of 4 leaves two places after the two questions due.
  ASSERT_EQ(makeReview(game, progress.store(), 4, access), std::nullopt);
  ASSERT_EQ(game.order.size(), 4U);
  EXPECT_EQ(game.order[0], 2U);
  EXPECT_EQ(game.order[1], 0U);
  // Questions 2, 4 and 6 have never been answered. Which two of the three are taken depends on the
  // seed, so the test accepts any of their indexes.
  for (const std::size_t fresh : {game.order[2], game.order[3]}) {
    EXPECT_TRUE(fresh == 1 || fresh == 3 || fresh == 5) << fresh;
  }
  ASSERT_TRUE(game.review);
  EXPECT_EQ(game.review->due, 2);
  EXPECT_EQ(game.review->fresh, 2);
  // A seed that was given is kept, so a review can be repeated.
  EXPECT_EQ(game.seed, 1234U);

  // Asked in that order, in lines and on the full screen, each page saying how many.
  const std::string transcript = testing::plainTranscript(game, "1\n1\n1\n1\n");
  std::vector<std::string> expected;
  for (const std::size_t index : game.order) {
    expected.push_back(set.questions[index].question);
  }
  // The order is laid down before play, so both presentations must follow it as it stands instead
  // of drawing their own.
  EXPECT_EQ(testing::plainQuestionLines(transcript), expected);
  EXPECT_NE(transcript.find("\nThis review: 2 due again and 2 new, of its 6 questions.\n"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("Your score: 4 of 4"), std::string::npos);

  ScriptedConsole screen;
  std::vector<std::string> pageRows;
  std::vector<std::string> questionRows;
  screen.terminal.watch([&](const ScreenGrid& grid, TimePoint) {
    // The page is recognised by its heading on row 9, so the two rows are taken while it is up and
    // not from a later screen.
    if (rowText(grid, 9) == "The set in play:") {
      pageRows = {rowText(grid, 10), rowText(grid, 11)};
    }
    const std::string question = rowText(grid, 6);
    // The row is added when a question can be answered and differs from the last one, so several
    // frames of one question count once.
    if (rowText(grid, 23).find("to Select") != std::string::npos &&
        (questionRows.empty() || questionRows.back() != question)) {
      questionRows.push_back(question);
    }
  });
  // The colour answer and the information screen's key, four times a gate key and Enter, then two
  // keys to finish.
  screen.terminal.type("n a\ra\ra\ra\ra ");
  QuizState state;
  runQuiz(screen.console, state, game);
  EXPECT_EQ(pageRows, (std::vector<std::string>{"Numbers",
                                                "This review: 2 due again and 2 new, of its 6 "
                                                "questions."}));
  EXPECT_EQ(questionRows, expected);
  EXPECT_EQ(state.askedCount, 4);
}

TEST(PlayerProgress, AReviewWithNothingDueOrNewSaysWhenTheNextQuestionIsDueInLocalTime) {
  TestWorld world;
  const QuestionSet set = setOf(2);
  // The due time is 13:07 UTC on 6 January, which is 14:07 in the world's zone an hour to the
  // east. The other question is due on the 9th, so the message must name the earlier of the two.
  answeredBefore(world.store, set.questions[0], 10, world.now - HOUR,
                 JAN_4_2027 + 2 * MILLIS_PER_DAY + 13 * HOUR + 7 * 60'000);
  answeredBefore(world.store, set.questions[1], 10, world.now - HOUR,
                 JAN_4_2027 + 5 * MILLIS_PER_DAY);
  const ProgressAccess access = world.access();
  RunProgress progress(access, std::nullopt);
  Game game;
  game.set = set;
  EXPECT_EQ(makeReview(game, progress.store(), std::nullopt, access),
            "No question is due for review and none is new: the next is due on 2027-01-06 at "
            "14:07.\n");
  // With nothing to ask, the game gets neither an order nor review counts.
  EXPECT_TRUE(game.order.empty());
  EXPECT_FALSE(game.review);
}

TEST(PlayerProgress, AReviewWithoutASeedTakesOneFromTheClockAsTheGameSeedsItself) {
  TestWorld world;
  const ProgressAccess access = world.access();
  RunProgress progress(access, std::nullopt);
  Game game;
  game.set = setOf(3);
  ASSERT_EQ(makeReview(game, progress.store(), std::nullopt, access), std::nullopt);
  ScriptedConsole screen;
  // The terminal is set to the world's time of day and its console seeded from that clock. The
  // state it ends up in must be the seed makeReview chose, so both ways of seeding have to treat
  // the time alike.
  screen.terminal.setTimeOfDay(world.hundredthsSinceMidnight);
  screen.console.seedRandom(static_cast<double>(screen.console.clockSeconds()));
  EXPECT_EQ(game.seed, screen.console.randomState());
  // Without a limit the review takes in the whole set, as its three questions are all new.
  EXPECT_EQ(game.order.size(), 3U);
  ASSERT_TRUE(game.review);
  EXPECT_EQ(game.review->fresh, 3);
}

TEST(PlayerProgress, LocalDaysCountFromTheFirstOf1970AcrossMonthsAndLeapYears) {
  struct Case {
    LocalTime time;
    std::int64_t day;
  };
  // 1 January 2000 is day 10957: 30 years of 365 days and 7 leap days. 59 days more lead to 29
  // February, day 11016, and 1 March follows as 11017. In 2100 February has 28 days, as century
  // years are leap years only when 400 divides them. The day before the first counts as -1.
  for (const Case& c :
       {Case{{1970, 1, 1}, 0}, Case{{1969, 12, 31}, -1}, Case{{2000, 2, 29}, 11016},
        Case{{2000, 3, 1}, 11017}, Case{{2027, 1, 4}, 20822}, Case{{2100, 3, 1}, 47541}}) {
    EXPECT_EQ(localDayNumber(c.time), c.day) << c.time.year << "-" << c.time.month;
  }
}

}  // namespace
}  // namespace zq
