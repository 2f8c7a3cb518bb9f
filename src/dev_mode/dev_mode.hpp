// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Developer mode: the code board with its avatar, as a scene of the main loop, with the mode
// badge, the hint and the rules panel beside the board.
#include <SDL.h>

#include <chrono>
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
  // Draws what the last update left: an update always comes first, as it does in the game's
  // frames, because the pictures are enlarged and the rules panel written by updates (and
  // ahead of them by write_ahead).
  void draw_game(SDL_Surface& window) const;

  // Enlarges the board's and the avatar's pictures to cells and writes the rules panel's lines
  // for the starting puzzle, until the deadline, before developer mode ever opens: together
  // they take several milliseconds, too much to add to the start of the game or to one frame.
  // Nothing once an update has run.
  void write_ahead(std::chrono::steady_clock::time_point deadline);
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
  // One line of the rules panel: its words and how they are written.
  enum class LineStyle { Heading, Text, Wrapped };
  struct PanelLine {
    std::string words;
    LineStyle style;
    friend bool operator==(const PanelLine&, const PanelLine&) = default;
  };
  // The panel's lines, top to bottom, for what the board says and the hint's line.
  static std::vector<PanelLine> panel_text(const RulesPanel& panel, const std::string& hint_line);

  // Everything draw_game reads that an update may change.
  struct Look {
    DevScene::BoardState board;
    PlayerDir facing;
    std::vector<PanelLine> panel;
    std::optional<HintStep> hint_step;
    friend bool operator==(const Look&, const Look&) = default;
  };
  Look look() const;

  // Writes the panel's lines for the board as it stands, keeping each line already written with
  // the same words; with a deadline, it begins no line that might not end by then. True once
  // every line is written.
  bool write_panel(std::optional<std::chrono::steady_clock::time_point> deadline);
  // The same for the pictures of the board and the avatar: true once all are cell-sized.
  bool fit_pictures(std::optional<std::chrono::steady_clock::time_point> deadline);
  Picture write_line(const PanelLine& line) const;
  void draw_hint(SDL_Surface& window, const HintStep& step) const;

  Picture instructions_text_;
  DevScene scene_;
  Picture indicator_;
  int window_width_;
  // Open for the whole run: a panel line is written anew whenever its words change.
  Font panel_font_;
  // Each line's words and their picture, or none yet where the picture is null.
  std::vector<PanelLine> panel_words_;
  std::vector<Picture> panel_lines_;
  bool written_ahead_ = false;  // nothing more for write_ahead to do
  BoardHint hint_;
  SDL_Keycode hint_key_ = 0;  // the key its label shows
  Picture hint_key_label_;
  bool frame_changed_ = true;
};

}  // namespace dev_mode
