// The terminal backend's signals and the terminal given back in a hurry: handlers that
// only note a signal and wake the key wait through a pipe, and the precomputed bytes
// and saved modes that restore the terminal from a crash handler.
#pragma once

namespace terminal {

// Opens the wake pipe and catches INT, TERM, HUP, TSTP and WINCH; before curses
// starts, so that curses installs no handlers of its own.
void CatchSignals();
// Saves the terminal modes as they are before curses changes them.
void SaveTerminalModes();
// Adds a terminfo string, or a sequence of bytes, to what a crash writes to give
// the terminal back.
void AddRestoreBytes(const char* capability);
void AddRestoreSequence(const char* bytes);
// Catches the crash signals and std::terminate: a crash writes the restore bytes and
// resets the saved modes, a termination calls end_curses; both then end as they
// would have.
void CatchCrashes(void (*end_curses)());
// Whether the terminal is given back already (no crash restore needed then).
void SetRestored(bool restored);

// The signals noted since the last call: an ending signal (0 none), a stop, a resize.
struct NotedSignals {
  int end = 0;
  bool stop = false;
  bool resized = false;
};
NotedSignals TakeNotedSignals();
// Notes a hang-up, as when the terminal has gone away.
void NoteHangUp();
// Ends the program by sig with its default action, after the hook set last (in the
// program's own flow, never in a handler), so that work in progress can be kept.
void RaiseDefault(int sig);
void SetBeforeEnd(void (*hook)());
// Stops the program for Ctrl-Z; returns once it is continued.
void StopForSuspend();

// The wake pipe's read end, -1 when there is none; DrainWake empties it.
int WakeFd();
void DrainWake();

}  // namespace terminal
