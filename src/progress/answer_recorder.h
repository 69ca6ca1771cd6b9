// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "bank/question_set.h"
#include "progress/card_state.h"
#include "progress/progress_store.h"

namespace zq {

// Keeps each answer of a game in the player's store, with the question's schedule after it: a
// right answer rates Good, a wrong one Again. The time comes from the wall clock given.
class AnswerRecorder {
 public:
  AnswerRecorder(ProgressStore& store, std::function<UtcMillis()> wallClock)
      : store_(store), wallClock_(std::move(wallClock)) {}

  // After the store's first failure nothing more is asked of it, so that a store that has gone
  // wrong never slows the game down again.
  void keep(const FileQuestion& question, int chosen, bool right, double secondsTaken);

  // Why answers were not kept, once, or nothing while all of them were.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  ProgressStore& store_;
  std::function<UtcMillis()> wallClock_;
  std::optional<std::string> failure_;
};

}  // namespace zq
