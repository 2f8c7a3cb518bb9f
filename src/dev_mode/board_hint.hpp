// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint of developer mode: H shows the next press that brings the board closer to the map
// the level needs, planned from whatever board the player has made. The plan is searched a
// slice of each frame, so the game keeps its pace; after each press the next one shows, and
// a press off the plan (Backspace, R or any other) plans anew.
#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/param_map.hpp"
#include "dev_mode/board_planner.hpp"
#include "dev_mode/dev_scene.hpp"

namespace dev_mode {

// A frame's share of the search, well inside the frame's spare time at 60 frames a second.
inline constexpr std::chrono::microseconds hint_slice{1500};

// What the hint shows on the board for the next press.
struct HintStep {
  SDL_Keycode key = 0;
  std::vector<Cell> walk;         // the avatar's way while the plan only walks, from the next cell
  std::optional<Cell> block;      // the block the press takes, lets go of or moves
  std::optional<Cell> block_to;   // where it moves
  friend bool operator==(const HintStep&, const HintStep&) = default;
};

class BoardHint {
 public:
  BoardHint();
  ~BoardHint();

  // The maps the level needs and the map in force: the hint aims at the first needed map whose
  // jump or vel factor differs from the one in force.
  void set_goal(const std::vector<ParamMap>& needed_maps, const ParamMap& in_force);

  // One frame, after the scene's: H shows or hides the hint, TAB hides it; while shown it
  // follows the board and plans for a slice of time.
  void update(SDL_Keycode key, const DevScene& scene, std::chrono::steady_clock::time_point until);

  bool shown() const { return shown_; }
  bool thinking() const { return planner_ != nullptr; }
  // The panel's line: "7 moves to JUMP = 2", "TAB puts JUMP = 2 in force", "thinking…", ...
  std::string line() const;
  // The next press to draw, while a plan is followed.
  std::optional<HintStep> step() const;
  // The presses left in the plan followed, the next one first.
  std::vector<SDL_Keycode> presses_left() const;

 private:
  enum class Status { Thinking, Planned, Made, NoPlan };

  void follow(const DevScene& scene);
  void take_plan(const DevScene& scene);

  std::optional<ParamMap> target_;
  bool level_has_needs_ = false;
  bool shown_ = false;
  Status status_ = Status::Thinking;
  std::unique_ptr<BoardPlanner> planner_;
  std::unique_ptr<DevScene> walker_;  // replays a plan to know its boards
  std::vector<SDL_Keycode> keys_;
  std::vector<DevScene::BoardState> boards_;  // the board before each press of the plan, and after the last
  std::size_t at_ = 0;                         // the next press of the plan
  bool starts_over_ = false;
  std::optional<DevScene::BoardState> planning_from_;  // the board the search plans from
  std::optional<DevScene::BoardState> no_plan_from_;   // where the last search found nothing
};

// "JUMP = 2", "JUMP = 2 and VEL = 2": the map's factors in the player's words.
std::string factors_words(const ParamMap& map);

}  // namespace dev_mode
