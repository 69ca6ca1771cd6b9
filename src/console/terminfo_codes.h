#pragma once

#include "console/frame_writer.h"

namespace zq {

// The current terminal's codes from its terminfo description, for a terminal of `colours`
// colours, in a locale that can (or cannot) show Unicode.
TerminalCodes terminfoCodes(int colours, bool unicode);

// Codes that leave the terminal's attributes plain.
std::string plainAttributes();

}  // namespace zq
