#pragma once
// The platform game's tiles (Textures/Adventure/blocks) and its mode badge.
#include <filesystem>

#include "art_sources.hpp"
#include "base/asset_names.hpp"

namespace terrain {

inline const std::filesystem::path folder = asset_names::terrain_folder;
inline constexpr int tile_size = 32;
// The rows of the spike tile the player's spike band covers, and the coin square's span.
inline constexpr int spike_first_row = 20, spike_last_row = 29;
inline constexpr int coin_first = 5, coin_last = 26;
inline constexpr int platform_rows = 9;

void make(const ArtSources& art, PictureList& out);

// How deep the grass reaches into a ground tile at position `along` its edge (0 to 31); the
// same at both ends so neighbouring edges and corners meet without a seam.
int grass_depth(int along);

}  // namespace terrain
