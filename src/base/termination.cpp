// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/termination.hpp"

#include <SDL.h>

#include <csignal>

namespace termination {
namespace {

volatile std::sig_atomic_t signal_received = 0;
bool starting_up = true;

extern "C" void note_signal(int number) { signal_received = number; }

}  // namespace

void install() {
  // SDL would put its own handlers in, which only queue a quit event that start-up never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  starting_up = true;
}

int requested() { return signal_received; }

void stop_if_requested() {
  if (starting_up && signal_received != 0) throw Interrupted{signal_received};
}

void started() { starting_up = false; }

}  // namespace termination
