#include "dev_mode/dev_mode.hpp"

#include <memory>
#include <utility>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "dev_mode/dev_scene.hpp"

namespace dev_mode {
namespace {

constexpr int font_size = 24;
constexpr Colour hint_colour{40, 96, 163};
constexpr int badge_factor = 3;

// Built once at start and kept for the whole run, so the puzzle stays as the player left it.
// The font is only needed for the hint, and is closed right after (a font left open past the
// font library's shut-down could not be closed safely).
struct SceneState {
  Picture instructions_text;
  std::unique_ptr<DevScene> scene;
  Picture indicator;
};

SceneState state;

}  // namespace

void initialize(int, int) {
  const Font font = fonts::open_font("Arial Black", font_size);
  state.instructions_text = fonts::render_text(*font, "Press TAB to change MODE", hint_colour);
  AvatarImages avatar_pictures = load_avatar_images();
  Image_storage block_pictures = Image_storage::load();
  state.scene = std::make_unique<DevScene>(std::move(block_pictures), std::move(avatar_pictures));
  state.indicator =
      picture::enlarged(*picture::load_png(location_helper::asset_path({"Textures", "Dev", "blocks", "mode_dev.png"})), badge_factor);
}

SceneEvent update(SDL_Keycode key) { return state.scene->update(key); }

void draw_game(SDL_Surface& window) { state.scene->draw(window, *state.indicator, *state.instructions_text); }

GridProcessor& processor() { return state.scene->processor; }

}  // namespace dev_mode
