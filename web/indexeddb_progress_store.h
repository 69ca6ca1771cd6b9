// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/progress_store.h"

namespace zq {

// The player's answers kept in the browser's IndexedDB (progress_store.js is its page side).
// Each call suspends the program (Asyncify) until the browser has answered. A browser that
// keeps nothing (a private window, storage turned off, no room left) lets the game play on:
// the page is told once why answers are not being kept.
class IndexedDbProgressStore final : public ProgressStore {
 public:
  std::optional<CardState> card(const std::string& questionKey) override;
  std::vector<ScheduledQuestion> schedule() override;
  bool record(const KeptAnswer& answer, const CardState& after) override;
  std::vector<AnswerMark> answersSince(UtcMillis since) override;
  std::vector<MissCount> missCounts() override;
  std::string problem() const override;

 private:
  // The rows an answer handed back, or nothing when the browser refused.
  std::optional<int> rowsOf(int answer);
  std::optional<CardState> usableCard(int at);
  // Notes that a record was left out, and tells the page the first time.
  void leaveOut();

  std::string notKept_;
  bool leftOut_ = false;
};

}  // namespace zq
