// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rectangles in world pixels. The run and jump factors can fling the blob far beyond the
// 32-bit range, so positions are 64-bit and every sum saturates at the 64-bit limits instead
// of wrapping: a blob that climbs for hours stays pinned at the top of the range.
#include <cstdint>

namespace platformer {

// a + b, held at the limits of the 64-bit range.
std::int64_t saturating_add(std::int64_t a, std::int64_t b);
// a - b, held at the limits of the 64-bit range.
std::int64_t saturating_sub(std::int64_t a, std::int64_t b);

// The whole-pixel part of a speed, truncated toward zero (2.9 gives 2, -2.9 gives -2), held
// at the 64-bit limits; a speed that is not a number moves nothing.
std::int64_t step_of(double speed);

struct WorldRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;

  std::int64_t right() const { return saturating_add(left, width); }
  std::int64_t bottom() const { return saturating_add(top, height); }

  // Rectangles that only touch do not overlap.
  bool overlaps(const WorldRect& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
  }

  WorldRect shifted(std::int64_t dx, std::int64_t dy) const {
    return {saturating_add(left, dx), saturating_add(top, dy), width, height};
  }
};

// A world position shifted by the camera, narrowed for drawing: anything this far off the
// window is clipped whole anyway.
int screen_coordinate(std::int64_t position);

}  // namespace platformer
