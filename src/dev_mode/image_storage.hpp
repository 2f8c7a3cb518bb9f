#pragma once
// The pictures of the code blocks, one per block kind but No, each one cell in size.
#include <SDL.h>

#include <filesystem>
#include <map>
#include <span>
#include <string_view>
#include <utility>

#include "base/picture.hpp"
#include "dev_mode/block.hpp"

namespace dev_mode {

// The source pictures are 32 pixels a cell, shown four times enlarged.
inline constexpr int scale = 4;
inline constexpr int block_size = 32 * scale;

// Loads a PNG and resizes it, nearest pixel, to size x size. A missing file is fatal.
Picture _img_load_helper(const std::filesystem::path& path, int size);

// Each kind's picture file in "Textures/Dev/blocks"; No has none (it shows the floor).
std::span<const std::pair<BlockType, std::string_view>> block_picture_files();

struct Image_storage {
  std::map<BlockType, Picture> block_images;

  // The 35 pictures from "Textures/Dev/blocks", each block_size x block_size.
  static Image_storage load();

  // The picture of the kind; a kind without one (No) shows the floor. Null only for a table
  // without pictures, as the headless tools use.
  const SDL_Surface* get_image(BlockType btype) const;
};

}  // namespace dev_mode
