#pragma once

#include "console/frame_writer.h"

namespace zq {

// The current terminal's codes from its terminfo description, for a terminal of `colours`
// colours, in a locale that can (or cannot) show Unicode.
TerminalCodes terminfoCodes(int colours, bool unicode);

// Codes that show the cursor again.
std::string cursorVisibleCodes();

// Codes that put the terminal back after a crash: the normal screen, the cursor, plain text.
std::string crashResetCodes();

}  // namespace zq
