// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_windows.hpp"

#include <optional>

#include "platformer/player.hpp"

using namespace platformer;

namespace {

// One frame of a script: the keys held and the map in force.
struct Frame {
  HeldKeys keys;
  const ParamMap* map = nullptr;
};

using Timeline = std::vector<Frame>;

Timeline timeline_of(const InputScript& script, const ParamMap& start) {
  Timeline frames;
  for (std::int64_t frame = 1; frame <= script.frames(); ++frame)
    frames.push_back({script.keys_at(frame), &script.map_at(frame, start)});
  return frames;
}

// The frame (from 1) in which the frames take the blob from the level's start to the door
// without a death, if they do. The level is copied: coins taken turn to air.
std::optional<std::size_t> winning_frame(const Grid& level, const Timeline& frames) {
  Grid played = level;
  Player blob = Player::at_start(played);
  for (std::size_t at = 0; at < frames.size(); ++at) {
    blob.update(as_input(frames[at].keys), *frames[at].map);
    if (!blob.alive) return std::nullopt;
    if (blob.win) return at + 1;
  }
  return std::nullopt;
}

bool wins(const Grid& level, const Timeline& frames) { return winning_frame(level, frames).has_value(); }

// Whether the blob is still alive after the first count frames, or has reached the door by then.
bool survives(const Grid& level, const Timeline& frames, std::size_t count) {
  Grid played = level;
  Player blob = Player::at_start(played);
  for (std::size_t at = 0; at < count && at < frames.size(); ++at) {
    blob.update(as_input(frames[at].keys), *frames[at].map);
    if (!blob.alive) return false;
    if (blob.win) return true;
  }
  return true;
}

bool moving(const HeldKeys& keys) { return keys.left || keys.right; }
bool idle(const HeldKeys& keys) { return !keys.left && !keys.right && !keys.jump; }

// The frames [first, last] with the jump key held moved by shift, or nothing when the moved
// stretch would leave the script or touch another jump.
std::optional<Timeline> jump_moved(const Timeline& frames, std::size_t first, std::size_t last, long shift) {
  const long moved_first = static_cast<long>(first) + shift;
  const long moved_last = static_cast<long>(last) + shift;
  if (moved_first < 0 || moved_last >= static_cast<long>(frames.size())) return std::nullopt;
  for (long at = moved_first - 1; at <= moved_last + 1; ++at) {
    const bool own = at >= static_cast<long>(first) && at <= static_cast<long>(last);
    if (!own && at >= 0 && at < static_cast<long>(frames.size()) && frames[static_cast<std::size_t>(at)].keys.jump)
      return std::nullopt;
  }
  Timeline moved = frames;
  for (std::size_t at = first; at <= last; ++at) moved[at].keys.jump = false;
  for (long at = moved_first; at <= moved_last; ++at) moved[static_cast<std::size_t>(at)].keys.jump = true;
  return moved;
}

// The direction of frame last held shift frames longer (the jump key not held in the frames
// added), or let go -shift frames sooner while it is the same direction.
std::optional<Timeline> stop_moved(const Timeline& frames, std::size_t last, long shift) {
  Timeline moved = frames;
  if (shift > 0) {
    Frame longer = frames[last];
    longer.keys.jump = false;
    moved.insert(moved.begin() + static_cast<long>(last) + 1, static_cast<std::size_t>(shift), longer);
    return moved;
  }
  const long first_dropped = static_cast<long>(last) + shift + 1;
  if (first_dropped < 0) return std::nullopt;
  for (long at = first_dropped; at <= static_cast<long>(last); ++at) {
    const HeldKeys& keys = frames[static_cast<std::size_t>(at)].keys;
    if (keys.left != frames[last].keys.left || keys.right != frames[last].keys.right) return std::nullopt;
  }
  moved.erase(moved.begin() + first_dropped, moved.begin() + static_cast<long>(last) + 1);
  return moved;
}

// How many shifts in a row, 1, 2, ... up to reach in the direction of sign, still pass.
template <typename Passes>
int passing_shifts(int reach, long sign, const Passes& passes) {
  int count = 0;
  while (count < reach && passes(sign * (count + 1))) ++count;
  return count;
}

}  // namespace

std::optional<std::vector<TimingWindow>> timing_windows(const Grid& level, const InputScript& script,
                                                        const ParamMap& start, int reach) {
  const Timeline frames = timeline_of(script, start);
  const std::optional<std::size_t> door = winning_frame(level, frames);
  if (!door) return std::nullopt;
  std::vector<TimingWindow> windows;
  for (std::size_t at = 0; at + 1 < *door; ++at) {
    const bool jump_starts = frames[at].keys.jump && (at == 0 || !frames[at - 1].keys.jump);
    if (jump_starts) {
      std::size_t last = at;
      while (last + 1 < frames.size() && frames[last + 1].keys.jump) ++last;
      Timeline without = frames;
      for (std::size_t off = at; off <= last; ++off) without[off].keys.jump = false;
      if (!wins(level, without)) {
        const auto still_wins = [&](long shift) {
          const std::optional<Timeline> moved = jump_moved(frames, at, last, shift);
          return moved && wins(level, *moved);
        };
        windows.push_back({TimingWindow::Kind::Jump, static_cast<std::int64_t>(at) + 1,
                           passing_shifts(reach, -1, still_wins), passing_shifts(reach, 1, still_wins)});
      }
    }
    if (moving(frames[at].keys) && at + 1 < frames.size() && idle(frames[at + 1].keys)) {
      // A stop moved leaves the blob somewhere else, from where a player would plan the next
      // move anew: it holds where the blob comes to rest alive through the pause that follows.
      std::size_t pause = 0;
      while (at + 1 + pause < frames.size() && idle(frames[at + 1 + pause].keys)) ++pause;
      const auto rests_alive = [&](long shift) {
        const std::optional<Timeline> moved = stop_moved(frames, at, shift);
        return moved && survives(level, *moved, static_cast<std::size_t>(static_cast<long>(at + 1 + pause) + shift));
      };
      windows.push_back({TimingWindow::Kind::Stop, static_cast<std::int64_t>(at) + 1,
                         passing_shifts(reach, -1, rests_alive), passing_shifts(reach, 1, rests_alive)});
    }
  }
  return windows;
}
