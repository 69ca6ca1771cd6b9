// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bank/question_file.h"

namespace zq {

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

  bool playsOwnSet() const { return sourceNames.empty(); }
};

}  // namespace zq
