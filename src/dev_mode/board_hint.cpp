// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/board_hint.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/actions.hpp"

namespace dev_mode {
namespace {

bool is_walk(SDL_Keycode key) {
  using enum Action;
  return std::ranges::any_of(std::array{WalkUp, WalkLeft, WalkDown, WalkRight},
                             [&](Action walk) { return actions::pressed(key, walk); });
}

Cell side_of(const DevScene::BoardState& board, PlayerDir side) {
  const Cell step = offset_of(side);
  return {board.avatar.x + step.x, board.avatar.y + step.y};
}

}  // namespace

std::string factors_words(const ParamMap& map) {
  std::string words;
  if (jump_factor(map) != 1) words = "JUMP = " + std::to_string(jump_factor(map));
  if (run_factor(map) != 1) words += (words.empty() ? "" : " and ") + std::string("VEL = ") + std::to_string(run_factor(map));
  return words.empty() ? "the default rules" : words;
}

BoardHint::BoardHint() = default;
BoardHint::~BoardHint() = default;

void BoardHint::set_goal(const std::vector<ParamMap>& needed_maps, const ParamMap& in_force) {
  level_has_needs_ = !needed_maps.empty();
  const auto differs = [&](const ParamMap& needed) {
    return jump_factor(needed) != jump_factor(in_force) || run_factor(needed) != run_factor(in_force);
  };
  const auto first = std::ranges::find_if(needed_maps, differs);
  std::optional<ParamMap> target;
  if (first != needed_maps.end()) target = *first;
  if (target == target_) return;
  target_ = std::move(target);
  planner_.reset();
  keys_.clear();
  boards_.clear();
  no_plan_from_.reset();
  status_ = Status::Thinking;
}

void BoardHint::update(SDL_Keycode key, const DevScene& scene, std::chrono::steady_clock::time_point until) {
  if (actions::pressed(key, Action::Hint)) shown_ = !shown_;
  if (actions::pressed(key, Action::SwitchMode)) shown_ = false;
  if (!shown_ || !target_) return;
  follow(scene);
  if (planner_ && planner_->think(until)) take_plan(scene);
}

void BoardHint::follow(const DevScene& scene) {
  if (PlanGoal{*target_, false}.met_by(scene.processor.read_board().result)) {
    status_ = Status::Made;
    planner_.reset();
    return;
  }
  // A board of the plan followed, also one taken back to while a new plan is thought about.
  const DevScene::BoardState now = scene.board_state();
  for (std::size_t press = 0; press < keys_.size(); ++press) {
    if (boards_[press] == now) {
      at_ = press;
      status_ = Status::Planned;
      planner_.reset();
      return;
    }
  }
  if (planner_ && planning_from_ == now) return;  // still thinking about this board
  if (no_plan_from_ == now) {
    status_ = Status::NoPlan;
    planner_.reset();
    return;
  }
  planner_ = BoardPlanner::for_hint(scene, *target_);
  planning_from_ = now;
  status_ = Status::Thinking;
}

void BoardHint::take_plan(const DevScene& scene) {
  const std::optional<Plan> plan = planner_->plan();
  planner_.reset();
  if (!plan) {
    no_plan_from_ = planning_from_;
    status_ = Status::NoPlan;
    return;
  }
  // The boards along the plan, so that each press the player makes is found on it.
  if (!walker_) walker_ = std::make_unique<DevScene>(Image_storage{}, AvatarImages{});
  walker_->restore(*planning_from_);
  std::ostream silent(nullptr);
  boards_ = {walker_->board_state()};
  for (SDL_Keycode key : plan->keys) {
    if (actions::pressed(key, Action::Reset))
      walker_->restore(scene.starting_puzzle());
    else
      walker_->handle_key(key, silent);
    boards_.push_back(walker_->board_state());
  }
  keys_ = plan->keys;
  starts_over_ = plan->starts_over();
  at_ = 0;
  status_ = Status::Planned;
}

std::string BoardHint::line() const {
  if (!target_) return level_has_needs_ ? "what this level needs is in force" : "nothing to plan on this level";
  if (!shown_) return "H shows the next move";
  const std::string goal = factors_words(*target_);
  switch (status_) {
    case Status::Made: return "TAB puts " + goal + " in force";
    case Status::Thinking: return "thinking\u2026";
    case Status::NoPlan: return "no plan found \u2014 Backspace undoes, R resets";
    case Status::Planned: {
      const std::size_t left = keys_.size() - at_;
      const std::string moves = std::to_string(left) + (left == 1 ? " move to " : " moves to ") + goal;
      return starts_over_ && at_ == 0 ? "R starts over: " + moves : moves;
    }
  }
  return {};
}

std::vector<SDL_Keycode> BoardHint::presses_left() const {
  if (!shown_ || status_ != Status::Planned) return {};
  return {keys_.begin() + static_cast<std::ptrdiff_t>(at_), keys_.end()};
}

std::optional<HintStep> BoardHint::step() const {
  if (!shown_ || status_ != Status::Planned) return std::nullopt;
  HintStep step;
  step.key = keys_[at_];
  const DevScene::BoardState& before = boards_[at_];
  const DevScene::BoardState& after = boards_[at_ + 1];
  if (actions::pressed(step.key, Action::Reset)) return step;
  if (before.cells != after.cells) {
    // A block moved one cell: it leaves one cell for the floor and takes another.
    for (int y = 0; y < static_cast<int>(before.cells.size()); ++y) {
      for (int x = 0; x < static_cast<int>(before.cells[static_cast<std::size_t>(y)].size()); ++x) {
        const Block& was = before.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        const Block& is = after.cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if (was == is) continue;
        if (is.type == BlockType::Empty) step.block = Cell{x, y};
        else step.block_to = Cell{x, y};
      }
    }
    return step;
  }
  if (before.selected != after.selected) {
    step.block = side_of(after, after.selected ? after.select_dir : before.select_dir);
    return step;
  }
  // Walking: the way up to the next press that does more than walk.
  for (std::size_t press = at_; press < keys_.size() && is_walk(keys_[press]); ++press) {
    const DevScene::BoardState& from = boards_[press];
    const DevScene::BoardState& to = boards_[press + 1];
    if (from.cells != to.cells || from.selected != to.selected) break;
    if (to.avatar != from.avatar) step.walk.push_back(to.avatar);
  }
  return step;
}

}  // namespace dev_mode
