// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "bank/question_set.h"

namespace zq {

// An answer as the turn saw it.
struct GivenAnswer {
  int question = 0;  // its number in the bank
  int chosen = 0;    // the option confirmed
  bool right = false;
  double secondsTaken = 0;  // from the question shown to the answer confirmed, on the game's clock
};

// What becomes of each answer once its verdict and explanation are out.
using AnswerHeard = std::function<void(const GivenAnswer& answer)>;

// The same with the question answered, as its set holds it.
using AnswerKeeper = std::function<void(const FileQuestion& question, const GivenAnswer& answer)>;

}  // namespace zq
