// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_fixture.hpp"

namespace platformer {

const BlockImages& plain_tiles() {
  static const BlockImages tiles = make_block_images([](std::string_view) { return picture::blank(1, 1); });
  return tiles;
}

Grid grid_of_rows(const std::vector<std::string>& rows, const BlockImages& tiles) {
  Grid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), tiles);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      grid.set_block(static_cast<int>(x), static_cast<int>(y), grid_legend.at(rows[y][x]));
  return grid;
}

Input holding(std::initializer_list<SDL_Keycode> keys) {
  Input input;
  for (SDL_Keycode key : keys) input.hold(key);
  return input;
}

}  // namespace platformer
