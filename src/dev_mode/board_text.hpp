// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as text, one line per row of cells separated by white space: a block kind's name
// ("If", "Num_2"), "." for the floor, a trailing "*" for a locked cell ("Equal*"), and "@" for
// the floor cell the avatar stands on. Tests and the hotfix-board tool read and write it.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dev_mode/block.hpp"
#include "dev_mode/dev_player.hpp"
#include "dev_mode/grid.hpp"

namespace dev_mode {

struct BoardTextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct BoardLayout {
  int width = 0;
  int height = 0;
  std::vector<std::vector<Block>> rows;
  std::optional<Cell> avatar;  // where "@" stands, if anywhere
};

// Reads rectangular text of any size; blank lines are ignored. Throws BoardTextError naming
// the line and the cell that does not fit.
BoardLayout parse_board(std::string_view text);

// Lays every cell of the layout on a grid of its size and puts the avatar on "@", if given.
// Throws BoardTextError, changing nothing, when the sizes differ.
void lay_out(const BoardLayout& layout, Grid& grid, DevPlayer& player);

// The grid with the avatar's cell as "@", columns lined up.
std::string board_text(const Grid& grid, const DevPlayer& player);

}  // namespace dev_mode
