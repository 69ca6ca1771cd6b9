// SPDX-License-Identifier: MIT
#pragma once

#include <termios.h>

#include <string_view>

namespace zq {

// On a crash (abort, bad memory access, bad instruction, arithmetic fault) puts the terminal back
// into the given modes and writes the given reset sequence before the crash takes its course,
// so that the shell is not left raw and without a cursor. Only async-signal-safe calls run in
// the handler, on copies made here.
void guardTerminalAgainstCrashes(const termios& shellModes, std::string_view resetSequence);

}  // namespace zq
