// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One scene run by itself, for working on it: the game's own start-up (the media libraries,
// the start-up loads, the window titled title, every scene), then choose picks what the loop
// updates and draws, until ESC or the window closes.
#include <functional>
#include <string>

#include "app/scenes.hpp"
#include "base/standalone.hpp"

// Returns the exit status; a missing asset is reported as the game reports it.
int run_one_scene(const std::string& title, const std::function<StandaloneScene(Scenes&)>& choose);
