// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

// The share of right answers as a whole percentage, halves to even; askedCount is not 0.
int scorePercentage(int score, int askedCount);

struct ScoreRating {
  int column;
  std::string_view message;
};

ScoreRating ratingFor(int askedCount, int percentage);

// The percentage of right answers, or nothing before the first answer.
std::optional<int> answeredPercentage(const QuizState& state);

// The last screen: the score over the number answered, the percentage and a rating, in the
// colours it finds; then one key.
void scoreScreen(TextConsole& console, QuizState& state);

}  // namespace zq
