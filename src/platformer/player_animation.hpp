// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blob's twelve pictures and which one shows, chosen afresh every frame from the state the
// last update left.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/picture.hpp"
#include "platformer/player.hpp"

namespace platformer {

enum class PlayerPose {
  BASE, IDLE1, IDLE2, RIGHT, LEFT, JUMP, JUMP_RIGHT, JUMP_LEFT, FALL, FALL_RIGHT, FALL_LEFT, LAND
};

struct PlayerImages {
  Picture Base;
  Picture Idle1;
  Picture Idle2;
  Picture Right;
  Picture Left;
  Picture Jump;
  Picture Jump_Right;
  Picture Jump_Left;
  Picture Fall;
  Picture Fall_Right;
  Picture Fall_Left;
  Picture Land;

  const SDL_Surface& of(PlayerPose pose) const;
  void convert_to_display_format();
};

// One picture per pose, asked for by its file name ("Rozi.png", "rozi_idle1.png", ...).
PlayerImages make_player_images(const std::function<Picture(std::string_view file)>& make_picture);

// The pictures from "Textures/Adventure/characters", each resized to a cell.
PlayerImages load_player_images();

PlayerPose choose_pose(const Player& player);

// The chosen picture, whole, at the blob's position shifted left by offsetx.
void draw_player(SDL_Surface& win, const Player& player, const PlayerImages& images, std::int64_t offsetx);

}  // namespace platformer
