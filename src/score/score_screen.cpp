// SPDX-License-Identifier: MIT
#include "score/score_screen.h"

#include <cmath>
#include <optional>

namespace zq {

namespace {

constexpr int SCORE_ROW = 11;
constexpr int LINE_ROW = 12;
constexpr int COUNT_ROW = 13;
constexpr int RATING_ROW = 15;
constexpr int PERCENTAGE_COLUMN = 41;
// Fewer answers than this say too little to rate.
constexpr int RATED_ANSWERS = 29;

// One and two digits start in column 37, three in column 36.
void writeCount(TextConsole& console, int row, int count) {
  console.moveCursor(row, count > 99 ? 36 : 37);
  console.writeNumber(count);
}

// Without answers there is no percentage, and a plain 0 stands in for it.
void writePercentage(TextConsole& console, std::optional<int> percentage) {
  console.moveCursor(LINE_ROW, PERCENTAGE_COLUMN);
  if (percentage) {
    console.writeNumber(*percentage);
  } else {
    console.writeLine("0");
  }
  console.moveCursor(LINE_ROW, percentage == 100 ? 44 : 43);
  console.writeLine("%");
}

}  // namespace

int scorePercentage(int score, int askedCount) {
  const float rawPercentage = static_cast<float>(score) / static_cast<float>(askedCount) * 100.0F;
  // An exact half goes to the even neighbour, as the default rounding mode takes it; worked out
  // here, as the maths library's nearbyint alone would load that library.
  const float whole = std::floor(rawPercentage);
  const float fraction = rawPercentage - whole;
  const int lower = static_cast<int>(whole);
  return fraction > 0.5F || (fraction == 0.5F && lower % 2 != 0) ? lower + 1 : lower;
}

ScoreRating ratingFor(int askedCount, int percentage) {
  if (askedCount < RATED_ANSWERS) {
    return {7, "Ground, triv player, firmly grounded, permission to wimp out. Over."};
  }
  if (percentage < 21) {
    return {13, "Ahhh, nothing like good ol' terra firma, eh groundling?"};
  }
  if (percentage < 41) {
    return {20, "You're in sore need of more instruction!"};
  }
  if (percentage < 61) {
    return {23, "Just about ready to solo, you are."};
  }
  if (percentage < 81) {
    return {18, "You've touched the face of God, haven't you?"};
  }
  return {30, "Zoomy?! Is that you?!"};
}

std::optional<int> answeredPercentage(const QuizState& state) {
  return state.askedCount == 0 ? std::nullopt
                               : std::optional(scorePercentage(state.score, state.askedCount));
}

void scoreScreen(TextConsole& console, QuizState& state) {
  console.clearScreen();
  console.moveCursor(9, 35);
  console.writeLine("Your Score");
  writeCount(console, SCORE_ROW, state.score);
  console.moveCursor(LINE_ROW, 36);
  console.writeLine("---");
  writeCount(console, COUNT_ROW, state.askedCount);
  const std::optional<int> percentage = answeredPercentage(state);
  writePercentage(console, percentage);
  const ScoreRating rating = ratingFor(state.askedCount, percentage.value_or(0));
  console.moveCursor(RATING_ROW, rating.column);
  console.writeLine(rating.message);
  state.lastKey = console.readKey();
}

}  // namespace zq
