// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "progress/card_state.h"

namespace zq {

// One answer as it is kept, with the question it answers.
struct KeptAnswer {
  std::string questionKey;             // questionKeyOf the question
  std::string question;                // UTF-8, so that the store can be read on its own
  std::vector<std::string> options{};  // UTF-8, in the set's order
  int correctOption = 0;               // 1-based
  UtcMillis answeredAt = 0;
  int chosenOption = 0;  // 1-based
  bool right = false;
  double secondsTaken = 0;  // from the question shown to the answer confirmed
};

// What the statistics need of one kept answer.
struct AnswerMark {
  std::string questionKey;
  UtcMillis answeredAt = 0;
  bool right = false;
};

struct ScheduledQuestion {
  std::string questionKey;
  CardState card;
};

struct MissCount {
  std::string questionKey;
  long long wrongAnswers = 0;
};

// Where a player's answers are kept: SQLite on the terminal, IndexedDB on the page, memory in
// the tests. A store that cannot keep an answer says why once, in problem(); it never throws and
// never stops the game.
class ProgressStore {
 public:
  virtual ~ProgressStore() = default;

  // The question's schedule, or nothing when it was never answered (or cannot be read).
  virtual std::optional<CardState> card(const std::string& questionKey) = 0;
  // Every question's schedule.
  virtual std::vector<ScheduledQuestion> schedule() = 0;
  // Keeps the answer and the question's schedule after it, together or not at all. False when
  // they were not kept.
  virtual bool record(const KeptAnswer& answer, const CardState& after) = 0;
  // The answers given since the time, oldest first.
  virtual std::vector<AnswerMark> answersSince(UtcMillis since) = 0;
  // Each question answered wrongly at least once, with how often.
  virtual std::vector<MissCount> missCounts() = 0;
  // Why answers are not being kept, or values were ignored: empty while all is well.
  virtual std::string problem() const = 0;
};

// A store, or why it cannot be one: one sentence naming the place.
using ProgressStoreOpening = std::variant<std::unique_ptr<ProgressStore>, std::string>;

}  // namespace zq
