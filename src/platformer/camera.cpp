#include "platformer/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platformer/grid.hpp"
#include "platformer/player.hpp"

namespace platformer {

std::int64_t follow_camera(std::int64_t camx, std::int64_t player_x, std::int64_t player_width, int grid_width,
                           int screen_width) {
  // In doubles: a blob flung far off the map must not overflow the sum.
  const double aim = (static_cast<double>(camx) + static_cast<double>(player_x) -
                      Player::camera_lead_in_widths * static_cast<double>(player_width)) / 2;
  const double right_bound = static_cast<double>(grid_width) * block_size - screen_width;
  return static_cast<std::int64_t>(std::trunc(std::min(std::max(0.0, aim), right_bound)));
}

}  // namespace platformer
