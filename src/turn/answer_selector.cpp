// SPDX-License-Identifier: MIT
#include "turn/answer_selector.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "turn/question_screen.h"

namespace zq {

namespace {

constexpr int OPTION_ROWS_FROM = 10;  // option k stands on row 10 + k
constexpr int VERDICT_ROW = 17;
constexpr int EXPLANATION_ROW = 19;
constexpr int RIGHT_HERTZ = 1046;
constexpr int WRONG_HERTZ = 246;
constexpr float VERDICT_TICKS = 1.0F;
constexpr int BLINKING = 16;

// The next key's text; sleeps until one is typed.
std::string nextKeyText(TextConsole& console) {
  for (std::string key = console.pollKey();; key = console.pollKey()) {
    if (!key.empty()) {
      return key;
    }
    console.waitForKey();
  }
}

// For a reader that follows the cursor: the option's first character, its number (the label
// begins with the number's sign place, a blank).
void markOption(TextConsole& console, const QuestionRecord& record, int optionColumn, int k) {
  const std::string_view text = record.options[static_cast<std::size_t>(k)].view();
  const auto first = std::min(text.find_first_not_of(' '), text.size());
  console.markAttention(OPTION_ROWS_FROM + k, optionColumn + static_cast<int>(first));
}

// Up and Down move the bar round the options; every other extended key leaves it.
int movedByExtendedKey(const std::string& key, int selection, int optionCount) {
  if (key.back() == 'H') {
    --selection;
  } else if (key.back() == 'P') {
    ++selection;
  }
  if (selection == 0) {
    selection = optionCount;
  }
  if (selection > optionCount) {
    selection = 1;
  }
  return selection;
}

// A digit key of an option moves the bar there; any other key leaves it.
int movedByCharacter(char key, int selection, int optionCount) {
  const int digit = key >= '0' && key <= '9' ? key - '0' : 0;
  return digit > 0 && digit <= optionCount ? digit : selection;
}

}  // namespace

std::optional<int> selectedOption(TextConsole& console, QuizState& state,
                                  const QuestionRecord& record, int optionColumn) {
  const int colour = state.screenColour;
  int selection = 1;
  for (;;) {
    console.setColour(0, colour);
    drawOption(console, record, optionColumn, selection);
    markOption(console, record, optionColumn, selection);
    state.lastKey = nextKeyText(console);
    if (state.lastKey == "\r") {
      return selection;
    }
    console.setColour(colour, 0);
    drawOption(console, record, optionColumn, selection);
    if (state.lastKey.size() >= 2) {
      selection = movedByExtendedKey(state.lastKey, selection, record.optionCount);
      continue;
    }
    if (state.lastKey == "X" || state.lastKey == "x") {
      return std::nullopt;
    }
    selection = movedByCharacter(state.lastKey.front(), selection, record.optionCount);
  }
}

bool countAnswer(QuizState& state, const QuestionRecord& record, int chosen) {
  ++state.askedCount;
  const bool right = record.correctOption == chosen;
  if (right) {
    ++state.score;
  }
  return right;
}

void playVerdictTone(TextConsole& console, bool right) {
  console.playTone(right ? RIGHT_HERTZ : WRONG_HERTZ, VERDICT_TICKS);
}

std::string verdictText(const QuestionRecord& record, int chosen, bool right) {
  std::string verdict = right ? "Right." : "Wrong.";
  const std::string_view feedback = record.feedback[static_cast<std::size_t>(chosen)].view();
  if (!feedback.empty()) {
    verdict += ' ';
    verdict += feedback;
  }
  return verdict;
}

void revealAnswer(TextConsole& console, QuizState& state, const QuestionRecord& record,
                  int optionColumn, int chosen, bool right) {
  const int colour = state.screenColour;
  console.setColour(colour + BLINKING, 0);
  drawOption(console, record, optionColumn, record.correctOption);
  console.setColour(colour);
  console.moveCursor(VERDICT_ROW, 1);
  console.markAttention(VERDICT_ROW, 1);
  console.writeLine(verdictText(record, chosen, right));
  playVerdictTone(console, right);
  console.moveCursor(EXPLANATION_ROW, 1);
}

SelectorResult answerSelector(TextConsole& console, QuizState& state, const QuestionRecord& record,
                              int optionColumn) {
  const std::optional<int> chosen = selectedOption(console, state, record, optionColumn);
  if (!chosen) {
    return SelectorResult::quit;
  }
  const bool right = countAnswer(state, record, *chosen);
  revealAnswer(console, state, record, optionColumn, *chosen, right);
  return right ? SelectorResult::right : SelectorResult::wrong;
}

}  // namespace zq
