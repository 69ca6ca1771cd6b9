// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bank/question_file.h"
#include "turn/given_answer.h"

namespace zq {

// How many of a review's questions are due again and how many are new.
struct ReviewCounts {
  int due = 0;
  int fresh = 0;
};

// What a run plays: the set of questions, how many of them at most, how the random generator
// is seeded, and where the set came from.
struct Game {
  QuestionSet set;
  int questionLimit = std::numeric_limits<int>::max();
  std::optional<std::uint32_t> seed;     // the generator's state; else the time of day seeds it
  std::vector<std::string> sourceNames;  // the player's files; none for the quiz's own set
  // The questions that the missed file held itself (by index in the set): only a right answer
  // takes them out of it.
  std::vector<bool> keptUntilRight;
  bool skipOpening = false;  // straight to the colour prompt: no logo, no title card
  bool stillLogo = false;    // the logo drawn at rest, without its bounce
  bool inLines = false;      // appended lines instead of the full screen
  // A review asks these (by index in the set) in this order: those due again, then new ones.
  std::vector<std::size_t> order{};
  std::optional<ReviewCounts> review{};
  AnswerKeeper keepAnswer{};  // each answer once it is shown; none keeps nothing

  bool playsOwnSet() const { return sourceNames.empty(); }
};

}  // namespace zq
