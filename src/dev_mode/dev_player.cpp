// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/dev_player.hpp"

#include <array>
#include <utility>

#include "base/asset_names.hpp"
#include "base/location_helper.hpp"
#include "dev_mode/image_storage.hpp"

namespace dev_mode {

Cell offset_of(PlayerDir direction) {
  switch (direction) {
    case PlayerDir::Up: return {0, -1};
    case PlayerDir::Right: return {1, 0};
    case PlayerDir::Down: return {0, 1};
    case PlayerDir::Left: return {-1, 0};
    case PlayerDir::Idle: break;
  }
  return {0, 0};
}

std::string_view dir_name(PlayerDir direction) {
  switch (direction) {
    case PlayerDir::Idle: return "Idle";
    case PlayerDir::Right: return "Right";
    case PlayerDir::Left: return "Left";
    case PlayerDir::Up: return "Up";
    case PlayerDir::Down: return "Down";
  }
  return "";
}

namespace {

constexpr std::array<std::pair<PlayerDir, std::string_view>, 5> avatar_files = {{
    {PlayerDir::Idle, asset_names::avatar::idle},
    {PlayerDir::Right, asset_names::avatar::right},
    {PlayerDir::Left, asset_names::avatar::left},
    {PlayerDir::Up, asset_names::avatar::up},
    {PlayerDir::Down, asset_names::avatar::down},
}};

}  // namespace

std::span<const std::pair<PlayerDir, std::string_view>> avatar_picture_files() { return avatar_files; }

AvatarImages load_avatar_images() {
  AvatarImages images;
  for (const auto& [direction, file] : avatar_files)
    images[direction] = load_cell_picture(location_helper::asset_path({asset_names::avatar_folder, file}));
  return images;
}

DevPlayer::DevPlayer(int x, int y, AvatarImages player_images) : x(x), y(y), player_images(std::move(player_images)) {}

const SDL_Surface* DevPlayer::get_image() const {
  auto found = player_images.find(direction);
  if (found == player_images.end()) found = player_images.find(PlayerDir::Idle);
  return found != player_images.end() ? found->second.get() : nullptr;
}

BlockType DevPlayer::grid_block(int dx, int dy) const {
  const int cell_x = x + dx;
  const int cell_y = y + dy;
  if (!grid->contains(cell_x, cell_y) || grid->block_at(cell_x, cell_y).locked) return BlockType::No;
  return grid->block_at(cell_x, cell_y).type;
}

void DevPlayer::swap_grid_block(int x1, int y1, int x2, int y2) {
  std::swap(grid->block_at(x1, y1), grid->block_at(x2, y2));
}

Cell DevPlayer::selected_rel_pos(int dx, int dy, bool add_self) const {
  const Cell side = offset_of(select_dir);
  Cell shifted{dx + side.x, dy + side.y};
  if (add_self) shifted = {shifted.x + x, shifted.y + y};
  return shifted;
}

void DevPlayer::move(PlayerDir d) {
  if (d == PlayerDir::Idle) return;
  const Cell step = offset_of(d);
  if (selected && select_dir != d) {
    // Dragging: the held block beside or behind moves with the avatar, or nothing moves. When
    // the block is behind, its next cell is the avatar's own, which is always floor.
    const Cell held_next = selected_rel_pos(step.x, step.y);
    if (grid_block(step) == BlockType::Empty && grid_block(held_next) == BlockType::Empty) {
      const Cell from = selected_rel_pos(0, 0, true);
      const Cell to = selected_rel_pos(step.x, step.y, true);
      swap_grid_block(from.x, from.y, to.x, to.y);
      x += step.x;
      y += step.y;
    }
    return;
  }
  const BlockType ahead = grid_block(step);
  if (ahead == BlockType::Empty) {
    x += step.x;
    y += step.y;
  } else if (ahead != BlockType::No && grid_block(2 * step.x, 2 * step.y) == BlockType::Empty) {
    // Pushing: step onto the block's cell, then trade it for the free cell beyond.
    x += step.x;
    y += step.y;
    swap_grid_block(x, y, x + step.x, y + step.y);
  }
  direction = d;
  select_dir = d;
}

}  // namespace dev_mode
