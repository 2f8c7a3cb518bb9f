// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plans the avatar's presses that turn the board into one that says a wanted map: what the
// hint in developer mode shows and what hotfix-board --solve and --hint print.
//
// Every distinct board with the avatar's cell, held side and hold is kept once, the blocks of
// one kind taken as interchangeable. First breadth first for a few presses, so a plan found
// there is the shortest there is; then best first, guided by how far the blocks of the wanted
// statements have to travel to a row where they would say it and how far the avatar has to
// walk to them, which reaches plans of fifty presses and more but not always the shortest;
// then once more, less eagerly, for a plan shorter than that one.
// The search can stop at any moment and go on later, so the game spreads it over frames.
#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "base/param_map.hpp"
#include "dev_mode/dev_scene.hpp"

namespace dev_mode {

// What a plan aims at: a board whose evaluation is exactly the map, or one that gives the game
// the map's jump and vel factors (what the player sees of it).
struct PlanGoal {
  ParamMap map;
  bool exact = false;

  bool met_by(const ParamMap& said) const;
};

struct PlanLimits {
  std::size_t proof_states = 20'000;       // breadth first, about ten presses
  std::size_t states = 500'000;            // the first guided round, about 20 MB
  std::size_t shortening_states = 150'000;  // the second, looking for a shorter plan
  // The first guided round from a board that R may start over from: past this, planning from
  // the starting puzzle is the quicker way to an answer.
  std::size_t states_before_starting_over = 500'000;
  // How much more the guide's guess weighs than the presses made in the first guided round, in
  // halves: higher reaches an answer sooner, lower finds shorter plans.
  std::uint32_t guess_weight_in_halves = 4;
};

// What the hint in the game may spend: a plan within about a tenth of a second of search.
inline constexpr PlanLimits hint_limits{
    .proof_states = 10'000, .states = 150'000, .shortening_states = 30'000, .states_before_starting_over = 60'000,
    .guess_weight_in_halves = 6};

struct Plan {
  std::vector<SDL_Keycode> keys;  // R first when it starts over from the starting puzzle
  bool fewest = false;            // no shorter plan exists
  bool starts_over() const;
};

class BoardPlanner {
 public:
  using Clock = std::chrono::steady_clock;

  // Plans from the scene's board and avatar as they stand; with may_start_over, R (the scene's
  // starting puzzle laid again) counts as one more press. The scene is only read, here.
  BoardPlanner(const DevScene& scene, PlanGoal goal, bool may_start_over, PlanLimits limits = {});
  // The hint's question, in the game and in hotfix-board --hint alike: a board that gives the
  // game the map's jump and vel factors, R counted as a press, within the hint's limits.
  static std::unique_ptr<BoardPlanner> for_hint(const DevScene& scene, const ParamMap& wanted);
  ~BoardPlanner();
  BoardPlanner(const BoardPlanner&) = delete;
  BoardPlanner& operator=(const BoardPlanner&) = delete;

  // Searches on until the search ends or the time is up (the clock is read after every press
  // tried, and one board is finished whatever the time); true once it has ended.
  bool think(Clock::time_point until = Clock::time_point::max());
  bool done() const;

  // Once done: the plan, or none when nothing was found within the limits.
  const std::optional<Plan>& plan() const;
  std::size_t states_seen() const;
  int presses_searched() const;      // every sequence this long was tried
  bool every_board_searched() const;  // nothing found is then a proof

 private:
  class Search;
  std::unique_ptr<Search> search_;
};

}  // namespace dev_mode
