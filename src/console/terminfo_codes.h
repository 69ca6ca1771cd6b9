// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/frame_writer.h"
#include "console/key_sequences.h"

namespace zq {

// The current terminal's codes from its terminfo description, for a terminal of `colours`
// colours, in a locale that can (or cannot) show Unicode. Colours are sent as the CGA's exact
// levels where the terminal takes direct colour (its description says RGB or Tc, or COLORTERM
// says truecolor or 24bit), else by the nearest of 256, else by the ANSI colours; with 0
// colours none is sent, and the highlight bar is in reverse video.
TerminalCodes terminfoCodes(int colours, bool unicode);

// The capability without the delays ("$<5>", "$<2*>", "$<5/>") that hardware terminals of old
// needed after it: an emulator needs none, and a frame goes out in one write, where a delay
// cannot be kept anyway.
std::string withoutPadding(std::string_view capability);

// Whether the current terminal can put its cursor anywhere, which every screen needs.
bool canAddressCursor();

// Whether the current terminal keeps a screen of its own for full-screen programs, which it
// drops at the end, bringing back the shell's.
bool hasAlternateScreen();

// The key strings of the current terminal's description and the PC keys they stand for.
std::vector<KeyString> terminfoKeys();

// Codes that show the cursor again.
std::string cursorVisibleCodes();

// Codes that put the terminal back after a crash: the normal screen, the cursor, plain text.
std::string crashResetCodes();

}  // namespace zq
