#include "dev_mode/dev_mode.hpp"

#include <memory>
#include <utility>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "dev_mode/board_hint.hpp"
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
constexpr const char* hint_title = "HINT";
// The hint's marks on the board: the way to walk, the block to move and where it goes.
constexpr Colour hint_mark_colour{255, 214, 64};
constexpr Colour hint_key_colour{28, 30, 40};
constexpr int hint_step_mark = 28;   // a square in the middle of each cell of the way
constexpr int hint_outline = 8;      // around the block the next press moves
constexpr int hint_target_mark = 40;  // the square where it goes
constexpr int hint_key_margin = 6;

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
  std::string hint_line;
  std::vector<Picture> panel_lines;
  BoardHint hint;
  SDL_Keycode hint_key = 0;  // the key the label shows
  Picture hint_key_label;
};

SceneState state;

void render_panel(const RulesPanel& panel, const std::string& hint_line) {
  const int width = state.scene->panel_width(state.window_width);
  TTF_Font& font = *state.panel_font;
  std::vector<Picture> lines;
  lines.push_back(fonts::render_text(font, rules_panel_title, panel_heading_colour));
  if (panel.statements.empty()) lines.push_back(fonts::render_wrapped(font, "nothing yet", panel_text_colour, width));
  for (const std::string& statement : panel.statements)
    lines.push_back(fonts::render_wrapped(font, statement, panel_text_colour, width));
  lines.push_back(fonts::render_text(font, rules_panel_factors_title, panel_heading_colour));
  lines.push_back(fonts::render_text(font, panel.factors, panel_text_colour));
  lines.push_back(fonts::render_text(font, hint_title, panel_heading_colour));
  lines.push_back(fonts::render_wrapped(font, hint_line, panel_text_colour, width));
  state.panel = panel;
  state.hint_line = hint_line;
  state.panel_lines = std::move(lines);
}

void refresh_panel() {
  RulesPanel panel = rules_panel(state.scene->processor.read_board());
  std::string hint_line = state.hint.line();
  if (state.panel_lines.empty() || panel != state.panel || hint_line != state.hint_line) render_panel(panel, hint_line);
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

void outline_cell(SDL_Surface& window, Cell corner, Cell cell) {
  const int x = corner.x + cell.x * block_size;
  const int y = corner.y + cell.y * block_size;
  fill_rect(window, x, y, block_size, hint_outline, hint_mark_colour);
  fill_rect(window, x, y + block_size - hint_outline, block_size, hint_outline, hint_mark_colour);
  fill_rect(window, x, y, hint_outline, block_size, hint_mark_colour);
  fill_rect(window, x + block_size - hint_outline, y, hint_outline, block_size, hint_mark_colour);
}

// The next press on the board: its key on a label at the avatar, the way to walk, or the
// block it moves with the cell it goes to.
void draw_hint(SDL_Surface& window, const HintStep& step) {
  const Cell corner = board_origin(window.w, *state.indicator);
  for (const Cell& cell : step.walk) mark_square(window, corner, cell, hint_step_mark);
  if (step.block) outline_cell(window, corner, *step.block);
  if (step.block_to) mark_square(window, corner, *step.block_to, hint_target_mark);
  const SDL_Surface& label = *state.hint_key_label;
  const DevPlayer& avatar = state.scene->player;
  const int x = corner.x + avatar.x * block_size + hint_key_margin;
  const int y = corner.y + avatar.y * block_size + hint_key_margin;
  fill_rect(window, x, y, label.w + 2 * hint_key_margin, label.h + hint_key_margin, hint_mark_colour);
  picture::draw(window, label, x + hint_key_margin, y);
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
  state.hint.update(key, *state.scene, std::chrono::steady_clock::now() + hint_slice);
  if (const std::optional<HintStep> step = state.hint.step(); step && step->key != state.hint_key) {
    state.hint_key = step->key;
    state.hint_key_label = fonts::render_text(*state.panel_font, key_label(step->key), hint_key_colour);
  }
  refresh_panel();
  return event;
}

void draw_game(SDL_Surface& window) {
  state.scene->draw(window, *state.indicator, *state.instructions_text, state.panel_lines);
  if (const std::optional<HintStep> step = state.hint.step()) draw_hint(window, *step);
}

GridProcessor& processor() { return state.scene->processor; }

void set_hint_goal(const std::vector<ParamMap>& needed_maps, const ParamMap& in_force) {
  state.hint.set_goal(needed_maps, in_force);
}

}  // namespace dev_mode
