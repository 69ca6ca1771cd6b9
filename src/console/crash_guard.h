// SPDX-License-Identifier: MIT
#pragma once

#include <termios.h>

#include <array>
#include <csignal>
#include <string_view>

namespace zq {

// The signals of a crash: each strikes the thread that caused it.
inline constexpr std::array CRASH_SIGNALS = {SIGABRT, SIGSEGV, SIGBUS, SIGILL,
                                             SIGFPE,  SIGTRAP, SIGSYS};

// On a crash in any thread (abort, bad memory access, bad instruction, arithmetic fault, trap,
// bad system call) puts the terminal back into the given modes and writes the given reset
// sequence before the crash takes its course, so that the shell is not left raw and without a
// cursor. Only async-signal-safe calls run in the handler, on copies made here.
void guardTerminalAgainstCrashes(const termios& shellModes, std::string_view resetSequence);

// Puts the terminal back as the crash guard does, without waiting on a terminal that does not
// take output: the modes at once, the reset sequence as far as the terminal takes it now.
// Async-signal-safe; does nothing before the guard is set.
void restoreTerminalInHaste();

}  // namespace zq
