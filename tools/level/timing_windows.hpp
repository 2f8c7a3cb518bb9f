// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much leeway a winning script leaves a player: for each jump it needs and each stop it
// makes, how many frames earlier or later the press or the release could come and the move
// still work. Measured on a script at a player's pace, where every move starts from a
// standstill, this is how exact a player has to be.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/param_map.hpp"
#include "input_script.hpp"
#include "platformer/grid.hpp"

struct TimingWindow {
  enum class Kind { Jump, Stop };
  Kind kind = Kind::Jump;
  // A jump's first frame with the jump key held; a stop's last frame with a direction held,
  // after which no key is held.
  std::int64_t frame = 0;
  int earlier = 0;  // frames earlier that still win, counted up to the reach
  int later = 0;    // frames later that still win, counted up to the reach
  int frames() const { return earlier + 1 + later; }
  friend bool operator==(const TimingWindow&, const TimingWindow&) = default;
};

// The windows of every needed jump (without it the script no longer wins) and of every stop
// before the door, in the order they come; nothing when the script does not win the level
// from start. A jump moved is the same
// stretch of frames with the jump key held, sooner or later, the direction keys as they were; a
// stop moved is the direction held that many frames longer (or let go that many sooner), and it
// holds where the blob comes to rest alive through the pause that follows: from there a player
// plans the next move anew. Each side is counted up to reach frames.
std::optional<std::vector<TimingWindow>> timing_windows(const platformer::Grid& level, const InputScript& script,
                                         const ParamMap& start, int reach);
