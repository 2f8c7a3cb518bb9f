// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/dev_mode.hpp"

#include <string>
#include <utility>

#include "base/asset_names.hpp"
#include "base/location_helper.hpp"

namespace dev_mode {
namespace {

constexpr int font_size = 24;
constexpr Colour hint_colour{40, 96, 163};
constexpr int badge_factor = 3;
constexpr int panel_font_size = 22;
constexpr Colour panel_heading_colour{240, 196, 64};
constexpr Colour panel_text_colour{228, 230, 240};

Picture hint_picture() {
  const Font font = fonts::open_font(fonts::game_family, font_size);
  return fonts::render_text(*font, "Press TAB to change MODE", hint_colour);
}

// The avatar's pictures are loaded before the blocks'.
DevScene starting_scene() {
  AvatarImages avatar_pictures = load_avatar_images();
  Image_storage block_pictures = Image_storage::load();
  return DevScene(std::move(block_pictures), std::move(avatar_pictures));
}

}  // namespace

DevMode::DevMode(std::ostream& report_stream, int width, int)
    : report(report_stream),
      instructions_text_(hint_picture()),
      scene_(starting_scene()),
      indicator_(picture::enlarged(
          *picture::load_png(
              location_helper::asset_path({asset_names::code_block_folder, asset_names::code_block::mode_badge}),
              picture::badge_slot),
          badge_factor)),
      window_width_(width),
      panel_font_(fonts::open_font(fonts::game_family, panel_font_size)) {
  refresh_panel();
}

void DevMode::render_panel(const RulesPanel& panel) {
  const int width = scene_.panel_width(window_width_);
  TTF_Font& font = *panel_font_;
  std::vector<Picture> lines;
  lines.push_back(fonts::render_text(font, rules_panel_title, panel_heading_colour));
  if (panel.statements.empty()) lines.push_back(fonts::render_wrapped(font, "nothing yet", panel_text_colour, width));
  for (const std::string& statement : panel.statements)
    lines.push_back(fonts::render_wrapped(font, statement, panel_text_colour, width));
  lines.push_back(fonts::render_text(font, rules_panel_factors_title, panel_heading_colour));
  lines.push_back(fonts::render_text(font, panel.factors, panel_text_colour));
  panel_ = panel;
  panel_lines_ = std::move(lines);
}

void DevMode::refresh_panel() {
  RulesPanel panel = rules_panel(scene_.grid, scene_.processor.read_board());
  if (panel_lines_.empty() || panel != panel_) render_panel(panel);
}

SceneEvent DevMode::update(SDL_Keycode key) {
  const SceneEvent event = scene_.update(key, report);
  refresh_panel();
  return event;
}

void DevMode::draw_game(SDL_Surface& window) const {
  scene_.draw(window, *indicator_, *instructions_text_, panel_lines_);
}

}  // namespace dev_mode
