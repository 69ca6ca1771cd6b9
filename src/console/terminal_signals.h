// SPDX-License-Identifier: MIT
#pragma once

#include <signal.h>

#include <initializer_list>

namespace zq {

// Catches, until releaseTerminalSignals(), every signal whose default action ends the program
// (bar the faults, which the crash guard takes), the suspend key, the continuing after any stop
// and the window's resize. Called before the terminal is set up, so that ncurses leaves them to
// us. The handlers only note the signal and make wakeUpFd() readable: a wait that polls it cannot
// miss a signal that arrives between its last look and its sleep.
//
// The first signal that asks the program to end also sets a deadline of about a second: should
// the orderly way out be stuck by then (a terminal that has stopped reading), the terminal's
// modes are put back in haste and the program ends by that signal.
void catchTerminalSignals();

// Gives every caught signal back the action it had before, and lifts the deadline.
void releaseTerminalSignals();

// A descriptor that is readable once a caught signal has arrived; drainWakeUps() empties it.
int wakeUpFd();
void drainWakeUps();

// The first signal that asked the program to end, or 0.
int pendingExitSignal();

// Whether the terminal asked the program to suspend (Ctrl-Z) since the last call.
bool takeSuspendRequest();

// Whether the program was continued after a stop, whoever stopped it, since the last call.
bool takeContinueNotice();

// Whether the window changed its size since the last call.
bool takeResizeNotice();

// Stops the program as the shell's job control expects; returns once it is continued, or at
// once where no shell could continue it (an orphaned process group).
void suspendAsAsked();

// Ends the program by the signal's default action, as a shell expects of a program that a signal
// ended: a loop that runs it then stops. Async-signal-safe.
[[noreturn]] void endBySignal(int signal);

// While it lives, threads started by this one block every signal, which the game's own thread
// handles, except the crashes, which must reach the crash guard on the thread that crashed, and
// those named, which the thread takes itself. This thread's own mask is as before once it is
// gone.
class HelperThreadSignals {
 public:
  explicit HelperThreadSignals(std::initializer_list<int> takenByTheThread = {});
  ~HelperThreadSignals();
  HelperThreadSignals(const HelperThreadSignals&) = delete;
  HelperThreadSignals& operator=(const HelperThreadSignals&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace zq
