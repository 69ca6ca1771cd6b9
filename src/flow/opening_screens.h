// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank/question_file.h"

#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

// Long enough to read the title before the colour prompt replaces it.
inline constexpr auto TITLE_CARD_HOLD = std::chrono::seconds(2);

struct InfoLine {
  int row;
  std::string text;     // code page 437
  bool goesOn = false;  // the paragraph of the row above goes on in this one
};

// The description and references, row by row; row 8 stays blank.
extern const std::array<InfoLine, 22> INFO_SCREEN_LINES;

// The page's last line for a player's set: how the game begins on the full screen.
inline constexpr std::string_view PLAYER_SET_KEY_HINT =
    "Any key brings the first question; X here or at any question shows the score.";

// The same page for a player's set: what the quiz does with it and the program's licence, then
// the set's title, its categories when it has any, how many of its questions are asked and the
// files it came from, and how the game begins.
std::vector<InfoLine> playerSetInfoLines(const QuestionSet& set, int asked,
                                         std::span<const std::string> sourceNames);

// The same page for a review: what it asks, the program's licence, the set (the quiz's own or the
// player's), and how many of the round's questions are due again and how many are new.
std::vector<InfoLine> reviewInfoLines(const QuestionSet& set, int due, int fresh,
                                      std::span<const std::string> sourceNames);

// The boxed title, held on the screen for a moment. Keys typed meanwhile stay queued.
void titleCard(TextConsole& console);

// Asks whether the monitor shows colours and echoes the answer; Y or y says it does.
void colourPrompt(TextConsole& console, QuizState& state);

// After one key, the page of description and references in a new colour.
void infoScreen(TextConsole& console, QuizState& state, std::span<const InfoLine> lines);

}  // namespace zq
