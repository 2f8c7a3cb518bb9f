// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/dev_scene.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/actions.hpp"

namespace dev_mode {
namespace {

struct PuzzleCell {
  Cell cell;
  BlockType type;
  bool locked;
};

// The two locked Equals fix the If's condition and action rows in place.
constexpr std::array<PuzzleCell, 13> puzzle_cells = {{
    {{0, 0}, BlockType::Num_2, false},
    {{1, 0}, BlockType::No, false},
    {{7, 0}, BlockType::Num_2, false},
    {{8, 0}, BlockType::Minus, false},
    {{1, 1}, BlockType::If, false},
    {{3, 1}, BlockType::Equal, true},
    {{5, 1}, BlockType::Num_1, false},
    {{8, 1}, BlockType::Num_1, false},
    {{3, 2}, BlockType::Equal, true},
    {{5, 2}, BlockType::No, false},
    {{2, 3}, BlockType::Jump, false},
    {{4, 3}, BlockType::Num_0, false},
    {{6, 4}, BlockType::Vel, false},
}};

// The sides in the order SPACE searches them: clockwise from the top.
constexpr std::array clockwise = {PlayerDir::Up, PlayerDir::Right, PlayerDir::Down, PlayerDir::Left};

bool holdable(BlockType type) { return type != BlockType::Empty && type != BlockType::No; }

// The presses that walk the avatar, and those that take or let go of the block on a side.
struct SideAction {
  Action action;
  PlayerDir side;
};
constexpr std::array<SideAction, 4> walks{{{Action::WalkUp, PlayerDir::Up},
                                           {Action::WalkDown, PlayerDir::Down},
                                           {Action::WalkRight, PlayerDir::Right},
                                           {Action::WalkLeft, PlayerDir::Left}}};
constexpr std::array<SideAction, 4> takes{{{Action::TakeUp, PlayerDir::Up},
                                           {Action::TakeDown, PlayerDir::Down},
                                           {Action::TakeRight, PlayerDir::Right},
                                           {Action::TakeLeft, PlayerDir::Left}}};

}  // namespace

DevScene::DevScene(Image_storage block_pictures, AvatarImages avatar_pictures)
    : player(avatar_start.x, avatar_start.y, std::move(avatar_pictures)),
      grid(grid_size.x, grid_size.y, player, std::move(block_pictures)),
      processor(grid) {
  player.grid = &grid;
  lay_starting_puzzle();
  keep_as_starting_puzzle();
}

void DevScene::lay_starting_puzzle() {
  for (const PuzzleCell& placed : puzzle_cells) {
    grid.set_block(placed.cell.x, placed.cell.y, placed.type);
    if (placed.locked) grid.lock_block(placed.cell.x, placed.cell.y);
  }
}

SceneEvent DevScene::update(SDL_Keycode key, const Input& input, std::ostream& report) {
  // A held Backspace counts its frames from the press; past the delay it undoes again every
  // few frames, until it is let go or another key is pressed. The repeats are no key presses:
  // the idle timer runs on.
  if (actions::pressed(key, Action::Undo))
    backspace_held_frames_ = 0;
  else if (key == 0 && backspace_held_frames_ >= 0 && actions::held(input, Action::Undo))
    ++backspace_held_frames_;
  else
    backspace_held_frames_ = -1;
  const int past_delay = backspace_held_frames_ - undo_repeat_delay;
  if (key == 0 && past_delay >= 0 && past_delay % undo_repeat_interval == 0) undo();
  if (actions::pressed(key, Action::Undo)) {
    undo();
    player.tick = 0;
  } else if (actions::pressed(key, Action::Reset)) {
    change_to(starting_puzzle_);
    player.tick = 0;
  } else if (key != 0) {
    BoardState before = board_state();
    handle_key(key, report);
    if (board_state() != before) history.push_back(std::move(before));
    player.tick = 0;
  } else {
    count_idle_frame();
  }
  return actions::pressed(key, Action::SwitchMode) ? SceneEvent::Switch : SceneEvent::None;
}

void DevScene::handle_key(SDL_Keycode key, std::ostream& report) {
  const std::optional<Action> action = actions::pressed_action(key, PadUse::Board);
  if (!action) return;
  for (const SideAction& walk : walks)
    if (*action == walk.action) {
      player.move(walk.side);
      return;
    }
  if (*action == Action::Evaluate) {
    processor.eval_grid(report);
    return;
  }
  for (const SideAction& take : takes)
    if (*action == take.action) {
      try_toggle_selection(take.side);
      return;
    }
  if (*action == Action::TakeNext) {
    // Clockwise from the current side, so a held block is found first and let go.
    const auto current = std::ranges::find(clockwise, player.select_dir);
    const auto start = static_cast<std::size_t>(current == clockwise.end() ? 0 : current - clockwise.begin());
    for (std::size_t turn = 0; turn < clockwise.size(); ++turn) {
      if (try_toggle_selection(clockwise[(start + turn) % clockwise.size()])) break;
    }
  }
}

void DevScene::change_to(const BoardState& state) {
  BoardState before = board_state();
  if (before == state) return;
  restore(state);
  history.push_back(std::move(before));
}

void DevScene::undo() {
  if (history.empty()) return;
  restore(history.back());
  history.pop_back();
}

DevScene::BoardState DevScene::board_state() const {
  return {grid.grid, {player.x, player.y}, player.select_dir, player.selected};
}

void DevScene::restore(const BoardState& state) {
  grid.grid = state.cells;
  player.x = state.avatar.x;
  player.y = state.avatar.y;
  player.select_dir = state.select_dir;
  player.selected = state.selected;
}

bool DevScene::try_toggle_selection(PlayerDir side) {
  if (!holdable(player.grid_block(offset_of(side)))) return false;
  player.selected = !player.selected;
  player.select_dir = side;
  return true;
}

void DevScene::count_idle_frame() {
  if (player.direction == PlayerDir::Idle) return;
  if (++player.tick > idle_frames) {
    player.tick = 0;
    player.direction = PlayerDir::Idle;
  }
}

namespace {

int board_left(int window_width) { return static_cast<int>(window_width * board_left_share); }

}  // namespace

Cell board_origin(int window_width, const SDL_Surface& badge) {
  return {board_left(window_width), badge.h + board_gap_below_badge};
}

int DevScene::panel_width(int window_width) const {
  return window_width - board_left(window_width) - grid.width * block_size - 2 * panel_gap;
}

void DevScene::draw(SDL_Surface& window, const SDL_Surface& badge, const SDL_Surface& hint,
                    const std::vector<Picture>& panel_lines) const {
  const auto [board_x, board_y] = board_origin(window.w, badge);
  // The background only where the board leaves the window uncovered: its blocks paint over the rest.
  picture::fill_around(window, SDL_Rect{board_x, board_y, grid.width * block_size, grid.height * block_size},
                       background_colour);
  grid.fill_uncovered(window, board_x, board_y, background_colour);
  picture::draw(window, badge, badge_x, badge_y);
  grid.draw(window, board_x, board_y);
  picture::draw(window, hint, window.w - hint.w - 2 * text_offset, text_offset);
  int line_y = board_y;
  for (const Picture& line : panel_lines) {
    picture::draw(window, *line, board_x + grid.width * block_size + panel_gap, line_y);
    line_y += line->h + panel_line_gap;
  }
}

}  // namespace dev_mode
