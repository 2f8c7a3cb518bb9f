// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blob's collision passes as the rules state them, over every cell of the level, row by
// row from the top: the reference the game's passes, which look only at the cells the blob's
// rectangles can overlap, must match on every state.
#include <gtest/gtest.h>

#include <string>

#include "platformer/grid.hpp"
#include "platformer/player.hpp"

namespace platformer {

namespace straightforward {

void move_horizontally(Player& p);
void move_vertically(Player& p);

}  // namespace straightforward

// Runs both passes, the game's and the straightforward, from the same blob, each in its own
// copy of a level of one size; the same blob (position, speeds, flags, counters, sound cues in
// order) and the same level must come out.
struct BothPasses {
  explicit BothPasses(const Grid& level) : reference_grid(level), limited_grid(level) {}
  testing::AssertionResult agree(const Player& start, const Grid& level);
  Grid reference_grid, limited_grid;
};

// Where the blob is and how it moves, for a failure's message.
std::string described(const Player& p);

}  // namespace platformer
