// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small levels drawn as rows (top row first), and tile tables made without files.
#include <string>
#include <vector>

#include "base/input.hpp"
#include "platformer/block_images.hpp"
#include "platformer/grid.hpp"

namespace platformer {

// One-pixel tiles, for tests that only play.
const BlockImages& plain_tiles();

// A level from its rows as seen on screen ("G" ground, "P" platform, ...), on plain tiles.
Grid grid_of_rows(const std::vector<std::string>& rows, const BlockImages& tiles = plain_tiles());

// The held keys of a frame, by the game's own key names.
Input holding(std::initializer_list<SDL_Keycode> keys);

}  // namespace platformer
