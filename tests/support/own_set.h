// SPDX-License-Identifier: MIT
#pragma once

#include "bank/built_in_set.h"
#include "bank/question_bank.h"
#include "flow/game.h"

namespace zq::testing {

// The quiz's own questions in a bank, as a game loads them.
inline QuestionBank ownBank() {
  return QuestionBank(builtInSet());
}

// A game of the quiz's own questions, as the program plays it without options.
inline Game ownGame() {
  Game game;
  game.set = builtInSet();
  return game;
}

}  // namespace zq::testing
