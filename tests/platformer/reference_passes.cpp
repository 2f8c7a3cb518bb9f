// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_passes.hpp"

#include <cmath>
#include <sstream>
#include <vector>

namespace platformer {

namespace straightforward {

void move_horizontally(Player& p) {
  const WorldRect moved = p.hitbox().shifted(step_of(p.x_vel), 0);
  bool blocked = moved.left < 0 || moved.right() > std::int64_t{p.grid->width} * block_size;
  for (int cy = 0; cy < p.grid->height && !blocked; ++cy) {
    for (int cx = 0; cx < p.grid->width && !blocked; ++cx) {
      const BlockType kind = p.grid->get_block(cx, cy);
      blocked = (kind == BlockType::GROUND && moved.overlaps(full_cell(cx, cy))) ||
                (kind == BlockType::PLATFORM && moved.overlaps(platform_top_band(cx, cy)));
    }
  }
  if (blocked) p.x_vel = 0;
  else p.x = saturating_add(p.x, step_of(p.x_vel));
}

void move_vertically(Player& p) {
  const std::int64_t step = step_of(p.y_vel);
  const WorldRect current = p.hitbox();
  const WorldRect moved = current.shifted(0, step);
  for (int cy = 0; cy < p.grid->height; ++cy) {
    for (int cx = 0; cx < p.grid->width; ++cx) {
      const WorldRect cell = full_cell(cx, cy);
      const BlockType kind = p.grid->get_block(cx, cy);
      if (kind == BlockType::SPIKE && current.overlaps(spike_band(cx, cy))) {
        p.alive = false;
        p.sound_cues.push_back({SoundEffect::DEATH, Player::death_volume});
      }
      if (kind == BlockType::DOOR && current.overlaps(cell)) p.win = true;
      if (kind == BlockType::COIN && current.overlaps(coin_square(cx, cy))) {
        p.grid->set_block(cx, cy, BlockType::AIR);
        ++p.coin_counter;
      }
      const bool from_above = current.bottom() <= cell.top;
      const bool stops = (kind == BlockType::GROUND && moved.overlaps(cell)) ||
                         (kind == BlockType::PLATFORM && p.y_vel > 0 && from_above &&
                          moved.overlaps(platform_top_band(cx, cy)));
      if (!stops) continue;
      if (from_above) {
        p.on_ground = true;
        p.y = cell.top - p.height;
      }
      p.y_vel = 0;
      if (p.on_ground && p.on_ground_counter < Player::on_ground_counter_cap) ++p.on_ground_counter;
      return;
    }
  }
  p.y = saturating_add(p.y, step);
  p.on_ground = false;
  p.on_ground_counter = 0;
}

}  // namespace straightforward

namespace {


std::vector<BlockType> kinds_of(const Grid& grid) {
  std::vector<BlockType> kinds;
  for (const auto& row : grid.grid)
    for (const Block& block : row) kinds.push_back(block.type);
  return kinds;
}

testing::AssertionResult same_outcome(const Player& expected, const Grid& expected_grid, const Player& actual,
                                      const Grid& actual_grid) {
  const auto differs = [](const char* what) { return testing::AssertionFailure() << what << " differs"; };
  // Speeds compared bit for bit: a speed that is not a number must stay one.
  const auto same_speed = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  if (actual.x != expected.x) return differs("x") << ": " << actual.x << " instead of " << expected.x;
  if (actual.y != expected.y) return differs("y") << ": " << actual.y << " instead of " << expected.y;
  if (!same_speed(actual.x_vel, expected.x_vel)) return differs("x_vel");
  if (!same_speed(actual.y_vel, expected.y_vel)) return differs("y_vel");
  if (actual.on_ground != expected.on_ground) return differs("on_ground");
  if (actual.alive != expected.alive) return differs("alive");
  if (actual.win != expected.win) return differs("win");
  if (actual.coin_counter != expected.coin_counter) return differs("coin_counter");
  if (actual.on_ground_counter != expected.on_ground_counter) return differs("on_ground_counter");
  if (actual.sound_cues != expected.sound_cues) return differs("sound_cues");
  if (kinds_of(actual_grid) != kinds_of(expected_grid)) return differs("the level");
  return testing::AssertionSuccess();
}

// Gives every cell of `into` the kind it has in `from` (a level of the same size): cheaper
// than a copy with the pictures.
void restore_kinds(Grid& into, const Grid& from) {
  for (std::size_t y = 0; y < from.grid.size(); ++y)
    for (std::size_t x = 0; x < from.grid[y].size(); ++x) into.grid[y][x].type = from.grid[y][x].type;
}

}  // namespace

testing::AssertionResult BothPasses::agree(const Player& start, const Grid& level) {
  restore_kinds(reference_grid, level);
  restore_kinds(limited_grid, level);
  Player reference = start, limited = start;
  reference.grid = &reference_grid;
  limited.grid = &limited_grid;
  straightforward::move_horizontally(reference);
  limited.move_horizontally();
  if (auto sideways = same_outcome(reference, reference_grid, limited, limited_grid); !sideways)
    return sideways << " after the sideways pass";
  straightforward::move_vertically(reference);
  limited.move_vertically();
  if (auto upright = same_outcome(reference, reference_grid, limited, limited_grid); !upright)
    return upright << " after the vertical pass";
  return testing::AssertionSuccess();
}

std::string described(const Player& p) {
  std::ostringstream text;
  text << "blob at " << p.x << "," << p.y << " moving " << p.x_vel << "," << p.y_vel
       << (p.on_ground ? ", on the ground" : "");
  return text.str();
}

}  // namespace platformer
