// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the developer scene without its window: the board with the starting puzzle,
// the avatar on it, the evaluator, and what each frame's key code does. The dev_mode unit
// adds the badge and the hint and draws it all; the hotfix-board tool drives it headless.
#include <SDL.h>

#include <ostream>
#include <vector>

#include "base/input.hpp"
#include "base/picture.hpp"
#include "base/scene.hpp"
#include "dev_mode/dev_player.hpp"
#include "dev_mode/grid.hpp"
#include "dev_mode/grid_processor.hpp"

namespace dev_mode {

inline constexpr Cell grid_size{9, 6};
inline constexpr Cell avatar_start{1, 2};
// Key-less frames for which the avatar keeps showing its facing before it turns idle.
inline constexpr int idle_frames = 10;
// Backspace held down undoes again after this many frames, then once every few frames, so a
// long way back takes seconds instead of a press a move.
inline constexpr int undo_repeat_delay = 20;
inline constexpr int undo_repeat_interval = 3;

inline constexpr Colour background_colour{44, 47, 63};
inline constexpr int badge_x = 10;
inline constexpr int badge_y = 10;
inline constexpr int board_gap_below_badge = 20;
inline constexpr double board_left_share = 0.05;  // the board's left edge, as a share of the window's width
inline constexpr int text_offset = 20;  // margin of the hint
// The rules panel fills the strip right of the board, its lines this far apart.
inline constexpr int panel_gap = 24;
inline constexpr int panel_line_gap = 10;

// Where the board's top-left corner stands in a window of that width under the badge.
Cell board_origin(int window_width, const SDL_Surface& badge);

class DevScene {
 public:
  // Lays the starting puzzle, with the avatar at its start.
  DevScene(Image_storage block_pictures, AvatarImages avatar_pictures);
  DevScene(const DevScene&) = delete;
  DevScene& operator=(const DevScene&) = delete;

  // One frame with the key code of the last key pressed (0 for none) and the keys held down.
  // E writes the evaluation report; TAB asks the main loop to switch back to the game;
  // Backspace takes back the last key press that changed the board or the avatar, and goes on
  // taking back while held; R lays the starting puzzle again, which Backspace takes back too.
  SceneEvent update(SDL_Keycode key, const Input& input, std::ostream& report);
  // A frame with nothing held.
  SceneEvent update(SDL_Keycode key, std::ostream& report) { return update(key, Input{}, report); }

  // Background, badge, board and hint, placed for a window of the given picture's size, and
  // the rules panel's lines top to bottom in the strip right of the board.
  void draw(SDL_Surface& window, const SDL_Surface& badge, const SDL_Surface& hint,
            const std::vector<Picture>& panel_lines = {}) const;

  // The width of the strip right of the board that the rules panel may fill.
  int panel_width(int window_width) const;

  // What one key press does to the avatar and the board (E writes the report), without the
  // take-back history and the idle timer of update: what the board solver searches with.
  void handle_key(SDL_Keycode key, std::ostream& report);

  // What a key press can change: every cell and where the avatar stands and holds.
  struct BoardState {
    std::vector<std::vector<Block>> cells;
    Cell avatar;
    PlayerDir select_dir;
    bool selected;
    friend bool operator==(const BoardState&, const BoardState&) = default;
  };
  BoardState board_state() const;
  // Lays the board and puts the avatar as the state says; nothing is remembered for Backspace.
  void restore(const BoardState& state);

  // The board and avatar as they stand become the starting puzzle that R lays again (the
  // headless tool starts from a board file so).
  void keep_as_starting_puzzle() { starting_puzzle_ = board_state(); }
  const BoardState& starting_puzzle() const { return starting_puzzle_; }

  DevPlayer player;
  Grid grid;
  GridProcessor processor;

 private:
  // The state before each key press that changed it, oldest first; kept for the whole run,
  // like the board, so Backspace can go all the way back to the starting puzzle.
  std::vector<BoardState> history;
  BoardState starting_puzzle_;
  int backspace_held_frames_ = -1;  // frames Backspace has stayed down since its press; -1 when up

  // Puts the board and avatar in the given state, remembered for Backspace if that changes them.
  void change_to(const BoardState& state);
  void undo();

  void lay_starting_puzzle();
  // Takes or lets go of the block on that side, if there is one the avatar may hold.
  bool try_toggle_selection(PlayerDir side);
  void count_idle_frame();
};

}  // namespace dev_mode
