#pragma once
// Developer mode's avatar seen from above (Textures/Dev/characters): idle and four facings.
#include <filesystem>

#include "art_sources.hpp"

namespace avatar {

inline const std::filesystem::path folder = "Textures/Dev/characters";
void make(const ArtSources& art, PictureList& out);

}  // namespace avatar
