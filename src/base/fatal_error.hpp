// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>

// A file the game cannot run without is missing, unreadable or malformed.
// The game never stands in a default for it: main reports the message and exits non-zero.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
