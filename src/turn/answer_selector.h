// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "bank/question_record.h"
#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

enum class SelectorResult { right, wrong, quit };

// Lets the player move the highlight bar and confirm an option, then reveals the correct one,
// counts the answer and gives the verdict with its tone, which it also returns. X or x quits
// without counting.
SelectorResult answerSelector(TextConsole& console, QuizState& state, const QuestionRecord& record,
                              int optionColumn);

// The bar's part of the selector: the option confirmed with Enter, or nothing on X or x.
std::optional<int> selectedOption(TextConsole& console, QuizState& state,
                                  const QuestionRecord& record, int optionColumn);

// Counts the answer: whether the option chosen is the right one.
bool countAnswer(QuizState& state, const QuestionRecord& record, int chosen);

// The verdict row's text: "Right." or "Wrong.", then the chosen option's feedback if it has any.
std::string verdictText(const QuestionRecord& record, int chosen, bool right);

// The correct option blinking, the verdict and its tone; the cursor left where the explanation
// goes.
void revealAnswer(TextConsole& console, QuizState& state, const QuestionRecord& record,
                  int optionColumn, int chosen, bool right);

// The verdict's high or low tone.
void playVerdictTone(TextConsole& console, bool right);

}  // namespace zq
