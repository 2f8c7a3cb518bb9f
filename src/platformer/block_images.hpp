// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terrain and decoration tiles every level is composed from.
#include <functional>
#include <string_view>

#include "base/picture.hpp"

namespace platformer {

struct BlockImages {
  Picture air;  // every cell starts as a copy of it
  Picture cloud1;
  Picture cloud2;
  Picture cloud3;
  Picture dirt_block;
  Picture grass;               // edge along the top side
  Picture grass_inner_corner;  // the top-right inner corner
  Picture grass_outer_corner;  // the top-right outer corner
  Picture platform;
  Picture spikes;
  Picture coin;
  Picture door;
  Picture gbush;
  Picture short_grass;
  Picture rock;
  Picture vexlet;

  // Puts every tile in the display's pixel format (the window must exist); the tiles are
  // loaded in it, so this converts nothing twice.
  void convert_to_display_format();
};

// Builds the table with one picture per tile, asked for by the tile's file name ("air.png",
// "Coin.png", ...): from the files for the game, from plain pictures for tests and tools.
BlockImages make_block_images(const std::function<Picture(std::string_view file)>& make_tile);

// The tiles from "Textures/Adventure/blocks", each resized to a cell.
BlockImages load_block_images();

}  // namespace platformer
