// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Developer mode: the code board with its avatar, as a scene of the main loop, with the mode
// badge, the hint and the rules panel beside the board.
#include <SDL.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/fonts.hpp"
#include "base/input.hpp"
#include "base/param_map.hpp"
#include "base/picture.hpp"
#include "base/scene.hpp"
#include "dev_mode/board_hint.hpp"
#include "dev_mode/dev_scene.hpp"
#include "dev_mode/grid_processor.hpp"
#include "dev_mode/rules_panel.hpp"

namespace dev_mode {

// Built once at start and kept for the whole run, so the puzzle stays as the player left it.
class DevMode {
 public:
  // Lays the starting puzzle; E and TAB write their evaluation reports to report.
  DevMode(std::ostream& report, int width, int height);
  DevMode(const DevMode&) = delete;
  DevMode& operator=(const DevMode&) = delete;

  // One frame with the key code and the keys held down; H shows or hides the hint, which then
  // plans for a slice of the frame.
  SceneEvent update(SDL_Keycode key, const Input& input);
  void draw_game(SDL_Surface& window) const;
  // Whether the last update changed what draw_game shows (the board, the avatar, the panel or
  // the hint's marks).
  bool frame_changed() const { return frame_changed_; }

  // The board's evaluator; the main loop takes the game's parameter map from it on TAB.
  GridProcessor& processor() { return scene_.processor; }

  // What the hint plans for: the maps the current level needs and the map in force, handed
  // over by the main loop each time developer mode opens.
  void set_hint_goal(const std::vector<ParamMap>& needed_maps, const ParamMap& in_force) {
    hint_.set_goal(needed_maps, in_force);
  }
  const BoardHint& hint() const { return hint_; }

  // Where the evaluation reports go.
  std::ostream& report;

 private:
  // Everything draw_game reads that an update may change.
  struct Look {
    DevScene::BoardState board;
    PlayerDir facing;
    RulesPanel panel;
    std::string hint_line;
    std::optional<HintStep> hint_step;
    friend bool operator==(const Look&, const Look&) = default;
  };
  Look look() const;

  void render_panel(const RulesPanel& panel, const std::string& hint_line);
  void refresh_panel();
  void draw_hint(SDL_Surface& window, const HintStep& step) const;

  Picture instructions_text_;
  DevScene scene_;
  Picture indicator_;
  int window_width_;
  // Open for the whole run: the panel is drawn anew whenever what the board says changes.
  Font panel_font_;
  RulesPanel panel_;
  std::string hint_line_;
  std::vector<Picture> panel_lines_;
  BoardHint hint_;
  SDL_Keycode hint_key_ = 0;  // the key its label shows
  Picture hint_key_label_;
  bool frame_changed_ = true;
};

}  // namespace dev_mode
