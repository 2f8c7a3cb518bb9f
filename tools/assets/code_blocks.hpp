#pragma once
// Developer mode's code blocks, floor, arrow and overlays (Textures/Dev/blocks) and its badge.
#include <filesystem>

#include "art_sources.hpp"
#include "base/asset_names.hpp"

namespace code_blocks {

inline const std::filesystem::path folder = asset_names::code_block_folder;
inline constexpr int tile_size = 32;

void make(const ArtSources& art, PictureList& out);

}  // namespace code_blocks
