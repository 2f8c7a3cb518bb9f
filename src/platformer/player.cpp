#include "platformer/player.hpp"

#include <algorithm>
#include <cmath>

#include "base/actions.hpp"

namespace platformer {

WorldRect full_cell(int cx, int cy) {
  return {std::int64_t{cx} * block_size, std::int64_t{cy} * block_size, block_size, block_size};
}

WorldRect platform_top_band(int cx, int cy) {
  return {std::int64_t{cx} * block_size, std::int64_t{cy} * block_size, block_size, Player::platform_band_height};
}

WorldRect spike_band(int cx, int cy) {
  return {std::int64_t{cx} * block_size, std::int64_t{cy} * block_size + Player::spike_band_top, block_size,
          Player::spike_band_height};
}

WorldRect coin_square(int cx, int cy) {
  return {std::int64_t{cx} * block_size + Player::coin_inset, std::int64_t{cy} * block_size + Player::coin_inset,
          Player::coin_side, Player::coin_side};
}

Player Player::at_start(Grid& level) {
  Player player;
  player.x = std::int64_t{level.start_column} * block_size;
  player.y = std::int64_t{level.start_row} * block_size;
  player.grid = &level;
  return player;
}

WorldRect Player::hitbox() const {
  return {saturating_add(x, hitbox_side_inset), saturating_add(y, hitbox_top_inset), width - 2 * hitbox_side_inset,
          height - hitbox_top_inset};
}

void Player::update(const Input& keys, const ParamMap& param) {
  sound_cues.clear();
  const auto run_factor = static_cast<double>(::run_factor(param));
  const auto jump_factor = static_cast<double>(::jump_factor(param));

  if (actions::held(keys, Action::Jump) && on_ground) {
    sound(SoundEffect::JUMP, jump_volume);
    y_vel = -(JUMP * jump_factor);
  }
  const bool running_left = actions::held(keys, Action::RunLeft);
  const bool running_right = actions::held(keys, Action::RunRight);
  if (running_left) {
    x_vel -= SPEED * run_factor;
    ++move_counter;
  }
  if (running_right) {
    x_vel += SPEED * run_factor;
    ++move_counter;
  }
  y_vel += gravity * jump_factor;
  if (std::abs(x_vel) < still_speed) x_vel = 0;
  else x_vel *= SLIDE;

  const std::int64_t x_before = x;
  move_horizontally();
  held_back = (running_left || running_right) && x == x_before;
  move_vertically();

  if (y > VOID) {
    alive = false;
    sound(SoundEffect::DEATH, death_volume);
  }
  if (y_vel == 0 && x_vel == 0) {
    ++afk_counter;
    move_counter = 0;
    if (afk_counter >= idle_loop_end) afk_counter = idle_loop_start;
  } else {
    afk_counter = 0;
  }
  if (move_counter >= footstep_frames && on_ground) {
    sound(SoundEffect::WALK, walk_volume);
    move_counter = -footstep_frames;
  }
  if (on_ground_counter == 1) sound(SoundEffect::FALL, landing_volume);
}

void Player::move_horizontally() {
  const WorldRect moved = hitbox().shifted(step_of(x_vel), 0);
  bool blocked = moved.left < 0 || moved.right() > std::int64_t{grid->width} * block_size;
  // Only the cells the moved hitbox overlaps can block it.
  const CellRange near = grid->cells_overlapping(moved);
  for (int cy = near.first_row; cy < near.end_row && !blocked; ++cy) {
    for (int cx = near.first_column; cx < near.end_column && !blocked; ++cx) {
      const BlockType kind = grid->get_block(cx, cy);
      blocked = (kind == BlockType::GROUND && moved.overlaps(full_cell(cx, cy))) ||
                (kind == BlockType::PLATFORM && moved.overlaps(platform_top_band(cx, cy)));
    }
  }
  if (blocked) x_vel = 0;
  else x = saturating_add(x, step_of(x_vel));
}

void Player::move_vertically() {
  const std::int64_t step = step_of(y_vel);
  // Hazards and pickups are tested where the blob stands now; only the stop looks ahead.
  const WorldRect current = hitbox();
  const WorldRect moved = current.shifted(0, step);
  // A cell that neither hitbox overlaps can neither touch the blob nor stop it: only the rows
  // from the higher hitbox's top to the lower one's bottom are visited, in the same order as
  // the whole level would be, so the first stopping cell and the hazards met before it are the
  // same.
  CellRange near = grid->cells_overlapping(current);
  const CellRange ahead = grid->cells_overlapping(moved);
  near.first_row = std::min(near.first_row, ahead.first_row);
  near.end_row = std::max(near.end_row, ahead.end_row);
  for (int cy = near.first_row; cy < near.end_row; ++cy) {
    for (int cx = near.first_column; cx < near.end_column; ++cx) {
      const WorldRect cell = full_cell(cx, cy);
      const BlockType kind = grid->get_block(cx, cy);
      if (kind == BlockType::SPIKE && current.overlaps(spike_band(cx, cy))) {
        alive = false;
        sound(SoundEffect::DEATH, death_volume);
      }
      if (kind == BlockType::DOOR && current.overlaps(cell)) win = true;
      if (kind == BlockType::COIN && current.overlaps(coin_square(cx, cy))) {
        grid->set_block(cx, cy, BlockType::AIR);
        ++coin_counter;
      }
      const bool from_above = current.bottom() <= cell.top;
      const bool stops = (kind == BlockType::GROUND && moved.overlaps(cell)) ||
                         (kind == BlockType::PLATFORM && y_vel > 0 && from_above &&
                          moved.overlaps(platform_top_band(cx, cy)));
      if (!stops) continue;
      if (from_above) {
        on_ground = true;
        y = cell.top - height;
      }
      y_vel = 0;
      if (on_ground && on_ground_counter < on_ground_counter_cap) ++on_ground_counter;
      return;
    }
  }
  y = saturating_add(y, step);
  on_ground = false;
  on_ground_counter = 0;
}

}  // namespace platformer
