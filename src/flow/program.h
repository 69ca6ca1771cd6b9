// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>

#include "bank/question_file.h"
#include "flow/game.h"
#include "flow/player_progress.h"

namespace zq {

// Plays the game on the terminal; the questions answered wrongly, or nothing when there is no
// terminal to play on (it has said why).
using PlayOnTerminal = std::function<std::optional<QuestionSet>(const Game& game)>;

// The quiz's own questions, read only when a game or an export needs them, into a set of the
// game's own.
using OwnQuestionSet = QuestionSet (*)();

// The program as its command line asks: play, review, check or export question sets, tell what
// the answers kept say, or tell its usage or version. The player's store is opened only to play,
// review or tell, before the terminal is touched. Returns the exit status.
int runProgram(int argc, char* const argv[], OwnQuestionSet ownSet, const PlayOnTerminal& play,
               const ProgressAccess& progress);

}  // namespace zq
