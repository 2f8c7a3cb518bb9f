#pragma once
// The blob of the platform game (Textures/Adventure/characters), its twelve poses, and the
// window icon (Textures/Misc/icon.png), its face, also drawn at the desktop's usual icon sizes
// for the installed game's menu entry (Icons/hicolor/<size>x<size>/apps/hotfix.png).
#include <filesystem>

#include "art_sources.hpp"
#include "base/asset_names.hpp"

namespace blob {

inline const std::filesystem::path folder = asset_names::blob_folder;
// The player's hitbox in source pixels: the body never leaves it.
inline constexpr int body_left = 4, body_right = 27, body_top = 9, body_bottom = 31;

void make(const ArtSources& art, PictureList& out);

}  // namespace blob
