// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Developer mode: the code board with its avatar, as a scene of the main loop, with the mode
// badge, the hint and the rules panel beside the board.
#include <SDL.h>

#include <ostream>
#include <vector>

#include "base/fonts.hpp"
#include "base/picture.hpp"
#include "base/scene.hpp"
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

  SceneEvent update(SDL_Keycode key);
  void draw_game(SDL_Surface& window) const;

  // The board's evaluator; the main loop takes the game's parameter map from it on TAB.
  GridProcessor& processor() { return scene_.processor; }

  // Where the evaluation reports go.
  std::ostream& report;

 private:
  void render_panel(const RulesPanel& panel);
  void refresh_panel();

  Picture instructions_text_;
  DevScene scene_;
  Picture indicator_;
  int window_width_;
  // Open for the whole run: the panel is drawn anew whenever what the board says changes.
  Font panel_font_;
  RulesPanel panel_;
  std::vector<Picture> panel_lines_;
};

}  // namespace dev_mode
