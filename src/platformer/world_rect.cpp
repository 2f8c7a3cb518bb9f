// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformer/world_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platformer {

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t saturating_sub(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t step_of(double speed) {
  if (std::isnan(speed)) return 0;
  // 2^63 is the first double above the range; -2^63 itself is the lowest value in it.
  constexpr double limit = 9223372036854775808.0;
  if (speed >= limit) return std::numeric_limits<std::int64_t>::max();
  if (speed <= -limit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(speed));
}

int screen_coordinate(std::int64_t position) {
  constexpr std::int64_t far_off_window = std::int64_t{1} << 30;
  return static_cast<int>(std::clamp(position, -far_off_window, far_off_window));
}

}  // namespace platformer
