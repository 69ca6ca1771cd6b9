#pragma once

namespace zq {

// Catches the signals that end the program (interrupt, terminate, hang-up) so that the terminal
// can be restored first. The handlers only note the signal; every wait of the terminal looks.
void catchExitSignals();

// The signal that asked the program to end, or 0.
int pendingExitSignal();

// Whether the terminal asked the program to suspend (Ctrl-Z) since the last call. Caught like
// the exit signals, so that the program suspends at a wait, with the terminal put back first.
bool takeSuspendRequest();

// Stops the program as the shell's job control expects; returns once it is continued, or at
// once where no shell could continue it (an orphaned process group).
void suspendAsAsked();

}  // namespace zq
