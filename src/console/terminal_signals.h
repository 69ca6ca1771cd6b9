// SPDX-License-Identifier: MIT
#pragma once

namespace zq {

// Catches the signals that end the program (interrupt, terminate, hang-up), the suspend key
// and the window's resize, before the terminal is set up, so that ncurses leaves them to us.
// The handlers only note the signal and make wakeUpFd() readable: a wait that polls it cannot
// miss a signal that arrives between its last look and its sleep.
void catchTerminalSignals();

// A descriptor that is readable once a caught signal has arrived; drainWakeUps() empties it.
int wakeUpFd();
void drainWakeUps();

// The signal that asked the program to end, or 0.
int pendingExitSignal();

// Whether the terminal asked the program to suspend (Ctrl-Z) since the last call.
bool takeSuspendRequest();

// Whether the window changed its size since the last call.
bool takeResizeNotice();

// Stops the program as the shell's job control expects; returns once it is continued, or at
// once where no shell could continue it (an orphaned process group).
void suspendAsAsked();

}  // namespace zq
