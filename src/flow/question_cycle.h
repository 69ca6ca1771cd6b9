// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "bank/question_file.h"
#include "console/text_console.h"
#include "flow/presentation.h"
#include "state/quiz_state.h"
#include "turn/given_answer.h"

namespace zq {

// The wait between screens: X or x quits, any other key clears the screen and goes on.
GateResult nextQuestionGate(TextConsole& console, QuizState& state);

// Runs the set's questions until the player quits or the round's are all answered, then the
// score. Returns the questions answered wrongly, and those of `keptUntilRight` (by index in the
// set) not answered right. The round asks those of `order` (by index in the set) in their order,
// or at random without one; each answer goes to `keep`.
QuestionSet runQuestionCycle(TextConsole& console, QuizState& state, Presentation& shown,
                             const QuestionSet& set, int questionLimit,
                             const std::vector<bool>& keptUntilRight = {},
                             const std::vector<std::size_t>& order = {},
                             const AnswerKeeper& keep = {});

// The same on the full screen.
QuestionSet runQuestionCycle(TextConsole& console, QuizState& state, const QuestionSet& set,
                             int questionLimit, const std::vector<bool>& keptUntilRight = {});

}  // namespace zq
