// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled as the platform game's code: developer mode is a neighbouring scene, out of its reach.
#include "dev_mode/grid.hpp"
