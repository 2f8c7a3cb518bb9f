#pragma once
// What the game shows over the level beside the mode badge: a status line with the level, the
// coins taken in it and the rules in force, and, while the blob has jumped out of the top of
// the window, a marker near the top edge right above it that says how high it is.
#include <cstdint>
#include <optional>
#include <string>

#include <SDL_ttf.h>

#include "base/param_map.hpp"
#include "base/picture.hpp"
#include "platformer/player.hpp"

namespace platformer {

// "Level 2 · coins 3 · jump 2 · vel 1"; the factors are left out while developer mode has
// set nothing, and read as the rules panel writes them.
std::string status_line(int level, int coins, const ParamMap& param);

struct HeightMarker {
  int x = 0;                    // window x of the blob's middle, kept inside the window
  std::int64_t cells_above = 0; // 1 while the blob's feet are less than a cell above the window
  friend bool operator==(const HeightMarker&, const HeightMarker&) = default;
};

// The marker while the blob's whole picture is above the window's top edge, else nothing.
std::optional<HeightMarker> height_marker(const Player& player, std::int64_t camx, int window_width);

// The marker as drawn: a dark tag with an arrow pointing up and the number of cells under it,
// readable over the sky, the ground and the badge alike.
Picture height_marker_picture(TTF_Font& font, std::int64_t cells_above);

}  // namespace platformer
