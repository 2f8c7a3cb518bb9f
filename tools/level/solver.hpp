#pragma once
// Searches for the keys that finish a level, with the game's own update of the blob.
//
// Two searches, each deduplicated exactly over what it keeps:
// - the bound, breadth first: a blob that may take any horizontal step its run factor allows
//   in every frame, whatever its speed (everything else is the game's update). Every real run
//   is one of its runs, so when it cannot reach the door within the budget, no keys can: a
//   proof. Its frames to the door, from every state it reaches, bound every real run from
//   there from below.
// - the keys, best first under that bound (A*): the real blob driven by the held keys (none,
//   left, right, each with or without jump), keeping one state for each position, vertical
//   speed, footing and horizontal speed rounded down to a sixteenth of a pixel per frame.
//   Keeping every exact speed is out of reach: three choices a frame give about three times
//   as many distinct speeds every frame. Its answer is a real run, replayed by the game's
//   update; it is proven shortest when it takes as many frames as the bound allows.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/param_map.hpp"
#include "input_script.hpp"
#include "platformer/grid.hpp"

struct SolveLimits {
  std::int64_t frames = 3600;       // a minute of play
  std::size_t states = 5'000'000;   // the key search gives up here (about 300 MB)
};

struct SolveResult {
  // The fewest frames in which the free-step blob reaches the door; none: it cannot.
  std::optional<std::int64_t> bound;
  // A winning run found by the key search, and whether it gave up at its state limit.
  std::optional<std::vector<KeyRun>> keys;
  bool state_limit_reached = false;
  std::size_t bound_states = 0;
  std::size_t key_states = 0;
};

// The blob starts at rest at the level's top-left corner, as at the start of the level.
SolveResult solve_level(const platformer::Grid& level, const ParamMap& param, const SolveLimits& limits);
