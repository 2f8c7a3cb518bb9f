// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM and SIGINT (a system shutting down, Ctrl+C in the terminal) end the game promptly and
// cleanly. During start-up the next file load stops it; once the loop runs, the signal reads
// as the window being closed, so the game ends after the frame, as at Quit.
namespace termination {

// Thrown by the next file load after a signal, while the game is starting up.
struct Interrupted {
  int signal_number;
};

// Takes SIGTERM and SIGINT over from their default (and from SDL's own handlers).
void install();

// The signal that asked the game to end, 0 for none.
int requested();

// Throws Interrupted when a signal came during start-up.
void stop_if_requested();

// Start-up is over: from now on a signal is the loop's to act on.
void started();

// The exit status of a game stopped by the signal during start-up: 128 + its number, as a
// shell shows a program ended by it.
inline int exit_status(const Interrupted& interrupted) { return 128 + interrupted.signal_number; }

}  // namespace termination
