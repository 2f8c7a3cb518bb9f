#pragma once
// Developer mode's avatar seen from above (Textures/Dev/characters): idle and four facings.
#include <filesystem>

#include "art_sources.hpp"
#include "base/asset_names.hpp"

namespace avatar {

inline const std::filesystem::path folder = asset_names::avatar_folder;
void make(const ArtSources& art, PictureList& out);

}  // namespace avatar
