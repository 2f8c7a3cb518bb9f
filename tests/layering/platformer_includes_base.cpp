// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled as the platform game's code: the floor below is within its reach.
#include "base/param_map.hpp"
