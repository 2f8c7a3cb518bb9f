// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The camera: the world x shown at the window's left edge. It aims three cells left of the
// blob and covers half the remaining distance each frame, never showing anything left of the
// world, and stopping once the world's right edge meets the window's right edge.
#include <cstdint>

namespace platformer {

// The next camera position. When the level is narrower than the window the right-edge bound
// is negative and wins, so the level hugs the window's right edge.
std::int64_t follow_camera(std::int64_t camx, std::int64_t player_x, std::int64_t player_width, int grid_width,
                           int screen_width);

}  // namespace platformer
