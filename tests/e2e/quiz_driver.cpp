// SPDX-License-Identifier: MIT
#include "e2e/quiz_driver.h"

namespace zq::e2e {

bool throughOpening(PtySession& quiz, std::string_view colourAnswer) {
  if (!quiz.waitForText(11, "Do you have a colour monitor? >>")) {
    return false;
  }
  quiz.send(colourAnswer);
  quiz.send(" ");
  // Row 23 ends the information screen, of the quiz's own set or of a player's.
  return quiz.waitFor([&] {
    const std::string last = quiz.rowText(23);
    return last.starts_with("...and, for programming advice") ||
           last.starts_with("Any key brings the first question");
  });
}

namespace {

// The column of the option box's left side, or 0 when no box is shown.
int boxSide(const PtySession& quiz) {
  for (int column = 1; column < 80; ++column) {
    if (quiz.cell(11, column).character == U'\u2502') {
      return column;
    }
  }
  return 0;
}

// Black is palette entry 0 on terminals of 8 or 16 colours and 16 on those of 256.
bool onColouredBackground(const ShownCell& cell) {
  return cell.background != 0 && cell.background != 16 && cell.background != -1;
}

}  // namespace

int quitThroughTheScoreScreen(PtySession& quiz) {
  quiz.send("X");
  if (!quiz.waitForText(9, "Your Score")) {
    return -3;
  }
  quiz.send(" ");
  return quiz.waitForExit();
}

std::vector<std::string> screenRows(const PtySession& quiz) {
  std::vector<std::string> rows;
  for (int row = 1; row <= 25; ++row) {
    rows.push_back(quiz.rowText(row));
  }
  return rows;
}

bool screenShows(const PtySession& session, std::string_view text) {
  for (int row = 1; row <= 25; ++row) {
    if (session.rowText(row).find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

bool toFirstQuestion(PtySession& quiz) {
  if (!throughOpening(quiz, "y")) {
    return false;
  }
  quiz.send("n");
  const bool shown = quiz.waitFor([&] { return questionAwaitsAnswer(quiz); });
  quiz.settle(std::chrono::milliseconds(50));
  return shown;
}

int highlightedOption(const PtySession& quiz) {
  const int side = boxSide(quiz);
  for (int option = 1; side > 0 && option <= 5; ++option) {
    if (quiz.cell(10 + option, side).character != U'\u2502') {
      break;
    }
    if (onColouredBackground(quiz.cell(10 + option, side + 1))) {
      return option;
    }
  }
  return 0;
}

bool questionAwaitsAnswer(const PtySession& quiz) {
  return highlightedOption(quiz) == 1 && quiz.rowText(17).empty() && quiz.rowText(19).empty();
}

bool answerNextQuestion(PtySession& quiz, std::string_view gateKey) {
  quiz.send(gateKey);
  if (!quiz.waitFor([&] { return questionAwaitsAnswer(quiz); })) {
    return false;
  }
  quiz.send("\r");
  return quiz.waitFor([&] { return !quiz.rowText(17).empty() && !quiz.rowText(19).empty(); });
}

}  // namespace zq::e2e
