#include "dev_mode/dev_mode.hpp"

#include <memory>
#include <utility>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "dev_mode/dev_scene.hpp"
#include "dev_mode/rules_panel.hpp"

namespace dev_mode {
namespace {

constexpr int font_size = 24;
constexpr Colour hint_colour{40, 96, 163};
constexpr int badge_factor = 3;
constexpr int panel_font_size = 22;
constexpr Colour panel_heading_colour{240, 196, 64};
constexpr Colour panel_text_colour{228, 230, 240};

// Built once at start and kept for the whole run, so the puzzle stays as the player left it.
// The rules panel's font stays open for the whole run: the panel is drawn anew whenever what
// the board says changes.
struct SceneState {
  Picture instructions_text;
  std::unique_ptr<DevScene> scene;
  Picture indicator;
  int window_width = 0;
  Font panel_font;
  RulesPanel panel;
  std::vector<Picture> panel_lines;
};

SceneState state;

void render_panel(const RulesPanel& panel) {
  const int width = state.scene->panel_width(state.window_width);
  TTF_Font& font = *state.panel_font;
  std::vector<Picture> lines;
  lines.push_back(fonts::render_text(font, rules_panel_title, panel_heading_colour));
  if (panel.statements.empty()) lines.push_back(fonts::render_wrapped(font, "nothing yet", panel_text_colour, width));
  for (const std::string& statement : panel.statements)
    lines.push_back(fonts::render_wrapped(font, statement, panel_text_colour, width));
  lines.push_back(fonts::render_text(font, rules_panel_factors_title, panel_heading_colour));
  lines.push_back(fonts::render_text(font, panel.factors, panel_text_colour));
  state.panel = panel;
  state.panel_lines = std::move(lines);
}

void refresh_panel() {
  RulesPanel panel = rules_panel(state.scene->processor.read_board());
  if (state.panel_lines.empty() || panel != state.panel) render_panel(panel);
}

}  // namespace

void initialize(int width, int) {
  state.window_width = width;
  const Font font = fonts::open_font("Arial Black", font_size);
  state.instructions_text = fonts::render_text(*font, "Press TAB to change MODE", hint_colour);
  AvatarImages avatar_pictures = load_avatar_images();
  Image_storage block_pictures = Image_storage::load();
  state.scene = std::make_unique<DevScene>(std::move(block_pictures), std::move(avatar_pictures));
  state.indicator =
      picture::enlarged(*picture::load_png(location_helper::asset_path({"Textures", "Dev", "blocks", "mode_dev.png"})), badge_factor);
  state.panel_font = fonts::open_font("Arial Black", panel_font_size);
  refresh_panel();
}

SceneEvent update(SDL_Keycode key, const Input& input) {
  const SceneEvent event = state.scene->update(key, input);
  refresh_panel();
  return event;
}

void draw_game(SDL_Surface& window) {
  state.scene->draw(window, *state.indicator, *state.instructions_text, state.panel_lines);
}

GridProcessor& processor() { return state.scene->processor; }

}  // namespace dev_mode
