// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/dev_mode.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
constexpr const char* hint_title = "HINT";
// The hint's marks on the board: the way to walk, the block to move and where it goes, and
// the key on a label at the avatar.
constexpr Colour hint_mark_colour{255, 214, 64};
constexpr Colour hint_key_colour{28, 30, 40};
constexpr int hint_step_mark = 28;     // a square in the middle of each cell of the way
constexpr int hint_outline = 8;        // around the block the next press moves
constexpr int hint_target_outline = 4;  // around the cell it goes to (the avatar's, when pulled)
constexpr int hint_key_margin = 6;
// About the longest a panel line takes to write the first time, in a face none of whose letters
// are rendered yet: written ahead, a line is only begun with this much of the slice left.
constexpr std::chrono::microseconds longest_panel_line{1500};

Picture hint_picture() {
  const Font font = fonts::open_font(fonts::game_family, font_size);
  return fonts::render_text(*font, "Press TAB to change MODE", hint_colour);
}

// The avatar's pictures are loaded before the blocks', as large as in their files.
DevScene starting_scene() {
  AvatarImages avatar_pictures = load_avatar_images();
  Image_storage block_pictures = Image_storage::load();
  return DevScene(std::move(block_pictures), std::move(avatar_pictures));
}

// The key's name on its label, as the help pages write it.
std::string key_label(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return "UP";
    case SDLK_DOWN: return "DOWN";
    case SDLK_LEFT: return "LEFT";
    case SDLK_RIGHT: return "RIGHT";
    case SDLK_SPACE: return "SPACE";
    default: return SDL_GetKeyName(key);
  }
}

void fill_rect(SDL_Surface& window, int x, int y, int width, int height, Colour colour) {
  SDL_Rect rect{x, y, width, height};
  SDL_FillRect(&window, &rect, SDL_MapRGB(window.format, colour.r, colour.g, colour.b));
}

void mark_square(SDL_Surface& window, Cell corner, Cell cell, int size) {
  fill_rect(window, corner.x + cell.x * block_size + (block_size - size) / 2,
            corner.y + cell.y * block_size + (block_size - size) / 2, size, size, hint_mark_colour);
}

void outline_cell(SDL_Surface& window, Cell corner, Cell cell, int thickness) {
  const int x = corner.x + cell.x * block_size;
  const int y = corner.y + cell.y * block_size;
  fill_rect(window, x, y, block_size, thickness, hint_mark_colour);
  fill_rect(window, x, y + block_size - thickness, block_size, thickness, hint_mark_colour);
  fill_rect(window, x, y, thickness, block_size, hint_mark_colour);
  fill_rect(window, x + block_size - thickness, y, thickness, block_size, hint_mark_colour);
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
      panel_font_(fonts::open_font(fonts::game_family, panel_font_size)) {}

std::vector<DevMode::PanelLine> DevMode::panel_text(const RulesPanel& panel, const std::string& hint_line) {
  std::vector<PanelLine> lines{{rules_panel_title, LineStyle::Heading}};
  if (panel.statements.empty()) lines.push_back({"nothing yet", LineStyle::Wrapped});
  for (const std::string& statement : panel.statements) lines.push_back({statement, LineStyle::Wrapped});
  lines.push_back({rules_panel_factors_title, LineStyle::Heading});
  lines.push_back({panel.factors, LineStyle::Text});
  lines.push_back({hint_title, LineStyle::Heading});
  lines.push_back({hint_line, LineStyle::Wrapped});
  return lines;
}

Picture DevMode::write_line(const PanelLine& line) const {
  switch (line.style) {
    case LineStyle::Heading: return fonts::render_text(*panel_font_, line.words, panel_heading_colour);
    case LineStyle::Text: return fonts::render_text(*panel_font_, line.words, panel_text_colour);
    case LineStyle::Wrapped:
      return fonts::render_wrapped(*panel_font_, line.words, panel_text_colour, scene_.panel_width(window_width_));
  }
  return nullptr;
}

bool DevMode::write_panel(std::optional<std::chrono::steady_clock::time_point> deadline) {
  const std::vector<PanelLine> wanted = panel_text(rules_panel(scene_.grid, scene_.processor.read_board()), hint_.line());
  panel_words_.resize(wanted.size());
  panel_lines_.resize(wanted.size());
  for (std::size_t line = 0; line < wanted.size(); ++line) {
    if (panel_lines_[line] && panel_words_[line] == wanted[line]) continue;
    if (deadline && std::chrono::steady_clock::now() + longest_panel_line > *deadline) return false;
    panel_lines_[line] = write_line(wanted[line]);
    panel_words_[line] = wanted[line];
  }
  return true;
}

bool DevMode::fit_pictures(std::optional<std::chrono::steady_clock::time_point> deadline) {
  return fit_to_cells(scene_.player.player_images, deadline) && fit_to_cells(scene_.grid.imgs.block_images, deadline);
}

void DevMode::write_ahead(std::chrono::steady_clock::time_point deadline) {
  if (!written_ahead_) written_ahead_ = fit_pictures(deadline) && write_panel(deadline);
}

DevMode::Look DevMode::look() const {
  return Look{scene_.board_state(), scene_.player.direction, panel_words_, hint_.step()};
}

SceneEvent DevMode::update(SDL_Keycode key, const Input& input) {
  const Look before = look();
  const SceneEvent event = scene_.update(key, input, report);
  hint_.update(key, scene_, std::chrono::steady_clock::now() + hint_slice);
  if (const std::optional<HintStep> step = hint_.step(); step && step->key != hint_key_) {
    hint_key_ = step->key;
    hint_key_label_ = fonts::render_text(*panel_font_, key_label(step->key), hint_key_colour);
  }
  if (!written_ahead_) fit_pictures(std::nullopt);
  write_panel(std::nullopt);
  written_ahead_ = true;
  frame_changed_ = look() != before;
  return event;
}

void DevMode::draw_game(SDL_Surface& window) const {
  scene_.draw(window, *indicator_, *instructions_text_, panel_lines_);
  if (const std::optional<HintStep> step = hint_.step()) draw_hint(window, *step);
}

// The next press on the board: the way to walk, or the block it moves with the cell it goes
// to, and its key on a label at the avatar.
void DevMode::draw_hint(SDL_Surface& window, const HintStep& step) const {
  const Cell corner = board_origin(window.w, *indicator_);
  for (const Cell& cell : step.walk) mark_square(window, corner, cell, hint_step_mark);
  if (step.block) outline_cell(window, corner, *step.block, hint_outline);
  if (step.block_to) outline_cell(window, corner, *step.block_to, hint_target_outline);
  const SDL_Surface& label = *hint_key_label_;
  const int x = corner.x + scene_.player.x * block_size + hint_key_margin;
  const int y = corner.y + scene_.player.y * block_size + hint_key_margin;
  fill_rect(window, x, y, label.w + 2 * hint_key_margin, label.h + hint_key_margin, hint_mark_colour);
  picture::draw(window, label, x + hint_key_margin, y);
}

}  // namespace dev_mode
