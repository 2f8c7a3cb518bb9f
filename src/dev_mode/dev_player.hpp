// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The avatar of developer mode: it walks the board one cell per key press, pushes a single
// block ahead of it, and can hold one neighbouring block to drag it along sideways or behind.
#include <SDL.h>

#include <map>
#include <span>
#include <utility>
#include <string_view>

#include "base/picture.hpp"
#include "dev_mode/block.hpp"
#include "dev_mode/grid.hpp"

namespace dev_mode {

enum class PlayerDir { Idle, Right, Left, Up, Down };

// The step of a direction in cells; Idle does not move.
Cell offset_of(PlayerDir direction);

// "Idle", "Right", ...: the member's name.
std::string_view dir_name(PlayerDir direction);

using AvatarImages = std::map<PlayerDir, Picture>;

// The avatar's picture file in "Textures/Dev/characters" for each facing.
std::span<const std::pair<PlayerDir, std::string_view>> avatar_picture_files();

// The five avatar pictures from "Textures/Dev/characters", as large as their files (fit_to_cells
// makes them one cell in size).
AvatarImages load_avatar_images();

struct DevPlayer {
  int x;
  int y;
  Grid* grid = nullptr;  // set by the developer scene once both exist
  PlayerDir select_dir = PlayerDir::Right;  // the side of the held, or holdable, block
  bool selected = false;                    // holding the block on the select_dir side
  PlayerDir direction = PlayerDir::Idle;    // the facing the picture shows
  int tick = 0;                             // frames since the last key press
  AvatarImages player_images;

  DevPlayer(int x, int y, AvatarImages player_images);

  // The picture of the facing, else the idle one; null for an avatar without pictures.
  const SDL_Surface* get_image() const;

  // What the cell at the offset is to the avatar: locked cells and the board's edge are No.
  BlockType grid_block(int dx, int dy) const;
  BlockType grid_block(Cell offset) const { return grid_block(offset.x, offset.y); }

  // Exchanges two whole cell records: kind and lock flag travel together.
  void swap_grid_block(int x1, int y1, int x2, int y2);

  // (dx, dy) shifted one cell towards select_dir; with add_self, as a cell of the board.
  Cell selected_rel_pos(int dx, int dy, bool add_self = false) const;

  // One step: drags a block held at the side or behind, else walks or pushes.
  void move(PlayerDir d);
};

}  // namespace dev_mode
