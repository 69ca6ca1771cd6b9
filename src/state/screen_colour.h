// SPDX-License-Identifier: MIT
#pragma once

#include "console/text_console.h"
#include "state/quiz_state.h"

namespace zq {

enum class ColourForm { plain, monitorAware };

// Draws a screen's random text colour and makes it current. The monitor-aware form gives grey
// when the player has no colour monitor, but still draws its random number.
void pickScreenColour(TextConsole& console, QuizState& state, ColourForm form);

}  // namespace zq
