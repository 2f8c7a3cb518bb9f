// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the developer scene without its window: the board with the starting puzzle,
// the avatar on it, the evaluator, and what each frame's key code does. The dev_mode unit
// adds the badge and the hint and draws it all; the hotfix-board tool drives it headless.
#include <SDL.h>

#include <ostream>
#include <vector>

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

inline constexpr Colour background_colour{44, 47, 63};
inline constexpr int badge_x = 10;
inline constexpr int badge_y = 10;
inline constexpr int board_gap_below_badge = 20;
inline constexpr double board_left_share = 0.05;  // the board's left edge, as a share of the window's width
inline constexpr int text_offset = 20;  // margin of the hint
// The rules panel fills the strip right of the board, its lines this far apart.
inline constexpr int panel_gap = 24;
inline constexpr int panel_line_gap = 10;

class DevScene {
 public:
  // Lays the starting puzzle, with the avatar at its start.
  DevScene(Image_storage block_pictures, AvatarImages avatar_pictures);
  DevScene(const DevScene&) = delete;
  DevScene& operator=(const DevScene&) = delete;

  // One frame with the key code of the last key pressed (0 for none). E writes the
  // evaluation report; TAB asks the main loop to switch back to the game; Backspace takes
  // back the last key press that moved a block or the avatar.
  SceneEvent update(SDL_Keycode key, std::ostream& report);

  // Background, badge, board and hint, placed for a window of the given picture's size, and
  // the rules panel's lines top to bottom in the strip right of the board.
  void draw(SDL_Surface& window, const SDL_Surface& badge, const SDL_Surface& hint,
            const std::vector<Picture>& panel_lines = {}) const;

  // The width of the strip right of the board that the rules panel may fill.
  int panel_width(int window_width) const;

  // What one key press does to the avatar and the board (E writes the report), without the
  // take-back history and the idle timer of update: what the board solver searches with.
  void handle_key(SDL_Keycode key, std::ostream& report);

  DevPlayer player;
  Grid grid;
  GridProcessor processor;

 private:
  // What a key press can change: every cell and where the avatar stands and holds.
  struct BoardState {
    std::vector<std::vector<Block>> cells;
    Cell avatar;
    PlayerDir select_dir;
    bool selected;
    friend bool operator==(const BoardState&, const BoardState&) = default;
  };
  BoardState board_state() const;
  void restore(const BoardState& state);
  // The state before each key press that changed it, oldest first; kept for the whole run,
  // like the board, so Backspace can go all the way back to the starting puzzle.
  std::vector<BoardState> history;

  void lay_starting_puzzle();
  // Takes or lets go of the block on that side, if there is one the avatar may hold.
  bool try_toggle_selection(PlayerDir side);
  void count_idle_frame();
};

}  // namespace dev_mode
