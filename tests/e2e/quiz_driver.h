// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.h"

namespace zq::e2e {

// Waits out the logo and the title card, answers the colour prompt and passes the information
// screen, leaving the quiz at its first gate. False if a screen did not come.
bool throughOpening(PtySession& quiz, std::string_view colourAnswer);

// Stops with X, waits for the score screen and ends it with a key: the exit status, or -3 when
// the score screen did not come.
int quitThroughTheScoreScreen(PtySession& quiz);

// The text of the screen's 25 rows.
std::vector<std::string> screenRows(const PtySession& quiz);

// Whether any row of the terminal holds the text.
bool screenShows(const PtySession& session, std::string_view text);

// Through the opening to the first question, its screen complete. False if it did not come.
bool toFirstQuestion(PtySession& quiz);

// The option the selector's bar stands on (1 to 5), or 0 when none is highlighted.
int highlightedOption(const PtySession& quiz);

// A new question is on the screen with the selector's bar on its first option: the option right
// of the box's side stands on a coloured background, and the last verdict and explanation are
// gone.
bool questionAwaitsAnswer(const PtySession& quiz);

// Passes the gate with the key, waits for the next question and answers it with the option the
// bar stands on, waiting for its verdict and explanation. False if a screen did not come.
bool answerNextQuestion(PtySession& quiz, std::string_view gateKey);

}  // namespace zq::e2e
