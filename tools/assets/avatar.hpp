#pragma once
// Developer mode's avatar seen from above (Textures/Dev/characters): idle and four facings.
#include "art_sources.hpp"

namespace avatar {

void make(const ArtSources& art, PictureList& out);

}  // namespace avatar
