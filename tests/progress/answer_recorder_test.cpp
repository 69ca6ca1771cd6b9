// SPDX-License-Identifier: MIT
#include "progress/answer_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/fsrs_scheduler.h"
#include "progress/question_key.h"
#include "support/memory_progress_store.h"

namespace zq {
namespace {

using testing::MemoryProgressStore;

// Checks that each answer given to the recorder reaches the store with its question in UTF-8 and
// moves that question's schedule on, and that a store failure stops the recording. The recorder
// reads the time from a function it is given, so the tests decide when an answer happens; this
// start time is midnight UTC.
constexpr UtcMillis JAN_4_2027 = 1'799'020'800'000;

// "Caf\x82" is "Café" in code page 437, as the readers give the texts.
const FileQuestion CAFE = {"Which drink does \"caf\x82\" name?",
                           {"Tea", "Caf\x82 au lait", "Milk"},
                           2,
                           "It is French for coffee."};

// A store that counts what it is asked to keep.
class CountingStore final : public MemoryProgressStore {
 public:
  // Counts before passing the answer on, so a call that fails to keep anything is counted too.
  bool record(const KeptAnswer& answer, const CardState& after) override {
    ++records;
    return MemoryProgressStore::record(answer, after);
  }
  int records = 0;
};

TEST(AnswerRecorder, KeepsEachAnswerWithTheQuestionInUtf8AndItsScheduleAfterIt) {
  MemoryProgressStore store;
  UtcMillis now = JAN_4_2027;
  // The clock reads `now` by reference, so moving the variable on by three days dates the second
  // answer without a new recorder.
  AnswerRecorder recorder(store, [&now] { return now; });
  recorder.keep(CAFE, 2, true, 4.25);
  now += 3 * MILLIS_PER_DAY;
  recorder.keep(CAFE, 1, false, 0.5);

  ASSERT_EQ(store.answers().size(), 2U);
  const KeptAnswer& first = store.answers()[0];
  EXPECT_EQ(first.questionKey, questionKeyOf(CAFE));
  EXPECT_EQ(first.question, "Which drink does \"caf\xc3\xa9\" name?");
  EXPECT_EQ(first.options, (std::vector<std::string>{"Tea", "Caf\xc3\xa9 au lait", "Milk"}));
  EXPECT_EQ(first.correctOption, 2);
  EXPECT_EQ(first.answeredAt, JAN_4_2027);
  EXPECT_EQ(first.chosenOption, 2);
  EXPECT_TRUE(first.right);
  EXPECT_DOUBLE_EQ(first.secondsTaken, 4.25);
  const KeptAnswer& second = store.answers()[1];
  EXPECT_EQ(second.answeredAt, now);
  EXPECT_EQ(second.chosenOption, 1);
  EXPECT_FALSE(second.right);

  // Good for the right answer, then Again for the wrong one, each from the schedule before it.
  const CardState learned = scheduleAnswer(std::nullopt, Rating::good, JAN_4_2027);
  const std::optional<CardState> card = store.card(questionKeyOf(CAFE));
  ASSERT_TRUE(card);
  // Built by chaining the scheduler by hand: the second answer must start from the stored state of
  // the first, otherwise reps would be 1 and not 2.
  EXPECT_EQ(*card, scheduleAnswer(learned, Rating::again, now));
  EXPECT_EQ(card->reps, 2);
  EXPECT_GT(card->due, now);
  EXPECT_EQ(recorder.failure(), std::nullopt);
}

TEST(AnswerRecorder, SaysOnceWhyAFailingStoreKeptNothingAndAsksItNoMore) {
  CountingStore store;
  AnswerRecorder recorder(store, [] { return JAN_4_2027; });
  store.failRecording("the disk is full");
  for (int answer = 0; answer < 3; ++answer) {
    recorder.keep(CAFE, 2, true, 1);
  }
  EXPECT_EQ(recorder.failure(), "the disk is full");
  // Three answers but one call: after the first failure the recorder does not go back to the
  // store, and the reason stays readable in failure().
  EXPECT_EQ(store.records, 1);
  EXPECT_TRUE(store.answers().empty());
  EXPECT_EQ(store.card(questionKeyOf(CAFE)), std::nullopt);
}

}  // namespace
}  // namespace zq
