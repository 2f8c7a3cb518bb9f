// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled as the bottom floor's code: the main loop is above it, out of its reach.
#include "app/main_loop.hpp"
