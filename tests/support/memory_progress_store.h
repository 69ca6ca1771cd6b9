// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "progress/progress_store.h"

namespace zq::testing {

// A store that keeps everything in memory, for the tests of the game; it can be told to fail as
// a real store does, to show what the game does then.
class MemoryProgressStore : public ProgressStore {
 public:
  std::optional<CardState> card(const std::string& questionKey) override;
  std::vector<ScheduledQuestion> schedule() override;
  bool record(const KeptAnswer& answer, const CardState& after) override;
  std::vector<AnswerMark> answersSince(UtcMillis since) override;
  std::vector<MissCount> missCounts() override;
  std::string problem() const override { return problem_; }

  // From now on nothing is kept and problem() gives the reason, as a store whose disk filled.
  void failRecording(const std::string& reason) {
    failing_ = true;
    problem_ = reason;
  }
  // Answers are still kept, but problem() gives the reason, as a store that left out rows it
  // could not use.
  void sayProblem(const std::string& reason) { problem_ = reason; }
  // Every answer kept, in the order they came.
  const std::vector<KeptAnswer>& answers() const { return answers_; }

 private:
  std::vector<KeptAnswer> answers_;
  std::map<std::string, CardState> cards_;
  bool failing_ = false;
  std::string problem_;
};

}  // namespace zq::testing
