// SPDX-License-Identifier: MIT
#include "flow/player_progress.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "console/text_console.h"
#include "progress/progress_statistics.h"
#include "progress/question_key.h"
#include "progress/review_round.h"

namespace zq {

namespace {

// Without a store every question is new.
std::vector<std::optional<CardState>> cardsIn(ProgressStore* store,
                                              const std::vector<std::string>& keys) {
  // One empty entry per key, so the result stays index for index with the keys, just as it does
  // with a store.
  if (store == nullptr) {
    return std::vector<std::optional<CardState>>(keys.size());
  }
  return cardsOf(keys, store->schedule());
}

// The state the game's generator takes from the time of day, as it seeds itself.
std::uint32_t seedFromTheClock(int hundredthsSinceMidnight) {
  // A day holds fewer than 2^24 hundredths, so the conversion to float is exact and the division
  // is where rounding happens. 3420010 hundredths becomes 34200.1015625, not 34200.1; dividing in
  // double would give another state and so other draws.
  const float seconds = static_cast<float>(hundredthsSinceMidnight) / 100.0F;
  return TextConsole::stateSeededBy(TextConsole::INITIAL_RANDOM_STATE,
                                    static_cast<double>(seconds));
}

// "2027-01-05 at 09:30"
std::string dateAndTime(const LocalTime& time) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02d at %02d:%02d", time.year, time.month,
                time.day, time.hour, time.minute);
  return text.data();
}

std::string nothingToReview(std::optional<UtcMillis> nextDue, const ProgressAccess& access) {
  std::string line = "No question is due for review and none is new";
  // With no next due time the sentence ends without a date.
  if (nextDue) {
    line += ": the next is due on " + dateAndTime(access.localTime(*nextDue));
  }
  return line + ".\n";
}

}  // namespace

RunProgress::RunProgress(ProgressAccess access, std::optional<std::string> file)
    : access_(std::move(access)), file_(std::move(file)) {}

void RunProgress::open() {
  if (tried_) {
    return;
  }
  // Set before the attempt, so a failed opening is not tried again at each answer.
  tried_ = true;
  std::optional<ProgressStoreOpening> opened = access_.open(file_);
  // No place to keep progress: store_ and openingFailure_ both stay empty, which lastWord()
  // reports as nothing to say.
  if (!opened) {
    return;
  }
  if (auto* store = std::get_if<std::unique_ptr<ProgressStore>>(&*opened)) {
    store_ = std::move(*store);
    // The recorder is built on the store that store_ now owns, so the move has to come first.
    // recorder_ is declared after store_ and is therefore destroyed before it.
    recorder_.emplace(*store_, access_.now);
  } else {
    openingFailure_ = std::get<std::string>(*opened);
  }
}

ProgressStore* RunProgress::store() {
  open();
  return store_.get();
}

AnswerKeeper RunProgress::keeper() {
  // The function holds a pointer to this object, so it must not be called once the RunProgress is
  // gone. When the store could not be opened, the answer is dropped silently here and lastWord()
  // tells why.
  return [this](const FileQuestion& question, const GivenAnswer& answer) {
    open();
    if (recorder_) {
      recorder_->keep(question, answer.chosen, answer.right, answer.secondsTaken);
    }
  };
}

std::optional<std::string> RunProgress::lastWord() const {
  if (!openingFailure_.empty()) {
    return "progress was not saved: " + openingFailure_;
  }
  // This test also guards the next one: recorder_ is filled together with store_, so it can be
  // dereferenced from here on.
  if (!store_) {
    return std::nullopt;
  }
  if (recorder_->failure()) {
    return "progress was not saved: " + *recorder_->failure();
  }
  if (std::string problem = store_->problem(); !problem.empty()) {
    return problem;
  }
  return std::nullopt;
}

std::optional<std::string> makeReview(Game& game, ProgressStore* store, std::optional<int> limit,
                                      const ProgressAccess& access) {
  const std::vector<std::string> keys = questionKeysOf(game.set.questions);
  // One seed serves both the choice of questions and the game itself, so giving the same seed
  // again, with the same cards, time and limit, repeats the review.
  const std::uint32_t seed =
      game.seed ? *game.seed : seedFromTheClock(access.hundredthsSinceMidnight());
  ReviewRound round = chooseReviewRound(cardsIn(store, keys), access.now(), limit, seed);
  // Leaves before any field of the game is written.
  if (round.questions.empty()) {
    return nothingToReview(round.nextDue, access);
  }
  game.seed = seed;
  game.order = std::move(round.questions);
  game.review = ReviewCounts{round.due, round.fresh};
  return std::nullopt;
}

std::string statisticsText(const QuestionSet& set, ProgressStore& store,
                           const ProgressAccess& access) {
  const std::vector<std::string> keys = questionKeysOf(set.questions);
  const std::vector<std::optional<CardState>> cards = cardsIn(&store, keys);
  // Read once, so that the answers fetched and the statistics computed share the same moment.
  const UtcMillis now = access.now();
  // A day more than the days counted: the first of them began before this time yesterday.
  const std::vector<AnswerMark> answers =
      store.answersSince(now - (STATISTICS_DAYS + 1) * MILLIS_PER_DAY);
  const std::vector<MissCount> misses = store.missCounts();
  StatisticsInput input;
  input.questions = set.questions;
  input.keys = keys;
  input.cards = cards;
  input.answers = answers;
  input.misses = misses;
  input.now = now;
  input.localDay = [&access](UtcMillis time) { return localDayNumber(access.localTime(time)); };
  input.unicode = access.unicode;
  return progressStatistics(input);
}

// Days from the civil date, counting years from March so that the leap day comes last.
std::int64_t localDayNumber(const LocalTime& time) {
  // January and February count as the end of the year before: 2027-01-05 falls in year 2026.
  const std::int64_t year = time.year - (time.month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // gives era -1, and yearOfEra stays within 0 to 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear =
      (153 * (time.month + (time.month > 2 ? -3 : 9)) + 2) / 5 + time.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 moves day zero to 1970-01-01. For 2027-01-05:
  // era 5, yearOfEra 26, dayOfYear 310, dayOfEra 9806, so 730485 + 9806 - 719468 = 20823.
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace zq
