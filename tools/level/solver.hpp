#pragma once
// Searches for the keys that finish a level, with the game's own update of the blob.
//
// - The proof: a free-step blob that may take any horizontal step its run factor allows in
//   every frame, whatever its speed, and otherwise moves as the game moves the blob. Every real
//   run is one of its runs, so when it cannot finish the level within the frames, no keys can.
//   It is searched breadth first over its places (x, height, vertical speed, footing), each
//   kept exactly once, so its frames to the door bound every real run's from below.
// - The keys: best first (A*) under that bound, the real blob driven by the held keys (none,
//   left, right, each with or without jump; left and right together cancel out), keeping one
//   state for each place and horizontal speed rounded down to a sixteenth of a pixel per frame.
//   Keeping every exact speed is out of reach: from rest the blob has 3, 9, 27... distinct
//   states after 1, 2, 3... frames, about 26 million after 16 frames, where a level takes
//   hundreds. Its answer is a real run, replayed by the game's update; it is the shortest when
//   it takes as many frames as the bound.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/param_map.hpp"
#include "input_script.hpp"
#include "platformer/grid.hpp"

struct SolveLimits {
  std::int64_t frames = 3600;      // a minute of play
  std::size_t states = 2'000'000;  // the key search gives up here (about 300 MB)
};

struct SolveResult {
  // The fewest frames in which the free-step blob finishes; none: no keys finish the level.
  std::optional<std::int64_t> bound;
  // A winning run found by the key search, and whether it gave up at its state limit.
  std::optional<std::vector<KeyRun>> keys;
  bool state_limit_reached = false;
  std::size_t bound_states = 0;
  std::size_t key_states = 0;
};

// The blob starts at rest in the level's start cell, as at the start of the level.
SolveResult solve_level(const platformer::Grid& level, const ParamMap& param, const SolveLimits& limits);

// The proof alone: the free-step blob's fewest frames to the door, none when no keys can
// finish the level within the frames.
std::optional<std::int64_t> fewest_frames_bound(const platformer::Grid& level, const ParamMap& param,
                                                std::int64_t frames);
