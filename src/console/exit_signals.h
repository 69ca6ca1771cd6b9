#pragma once

namespace zq {

// Catches the signals that end the program (interrupt, terminate, hang-up) so that the terminal
// can be restored first. The handlers only note the signal; every wait of the terminal looks.
void catchExitSignals();

// The signal that asked the program to end, or 0.
int pendingExitSignal();

}  // namespace zq
