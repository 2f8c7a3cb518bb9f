// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the code blocks, one per block kind but No, each shown one cell in size.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "base/picture.hpp"
#include "dev_mode/block.hpp"

namespace dev_mode {

// The source pictures are 32 pixels a cell, shown four times enlarged.
inline constexpr int scale = 4;
inline constexpr int block_size = 32 * scale;

// Loads a PNG for a cell, read and decoded whole, at the size its file has. A missing or broken
// file is fatal.
Picture load_cell_picture(const std::filesystem::path& path);

// Resizes, nearest pixel, to block_size x block_size each of the pictures not that size yet, until
// the deadline if one is given; true once all are. The pictures are loaded at start-up and
// enlarged later, a slice of a frame at a time, before developer mode first shows them.
template <typename Kind>
bool fit_to_cells(std::map<Kind, Picture>& pictures,
                  std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt) {
  for (auto& [kind, picture] : pictures) {
    if (picture->w == block_size && picture->h == block_size && picture->format->format == picture::pixel_format)
      continue;
    if (deadline && std::chrono::steady_clock::now() >= *deadline) return false;
    picture = picture::fitted(std::move(picture), block_size, block_size);
  }
  return true;
}

// Each kind's picture file in "Textures/Dev/blocks"; No has none (it shows the floor).
std::span<const std::pair<BlockType, std::string_view>> block_picture_files();

struct Image_storage {
  std::map<BlockType, Picture> block_images;

  // The 35 pictures from "Textures/Dev/blocks", as large as their files (fit_to_cells enlarges them).
  static Image_storage load();

  // The picture of the kind; a kind without one (No) shows the floor. Null only for a table
  // without pictures, as the headless tools use.
  const SDL_Surface* get_image(BlockType btype) const;
};

}  // namespace dev_mode
