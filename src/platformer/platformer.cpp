#include "platformer/platformer.hpp"

#include <filesystem>
#include <optional>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "base/picture.hpp"
#include "platformer/block_images.hpp"
#include "platformer/camera.hpp"
#include "platformer/grid.hpp"
#include "platformer/level_file.hpp"
#include "platformer/player_animation.hpp"
#include "platformer/sound_effects.hpp"

namespace platformer {
namespace {

constexpr double gravity = 1.5;
constexpr int text_offset = 20;  // margin of the TAB hint
constexpr int start_width = 100;  // the level file's header sets the real size
constexpr int start_height = 7;
constexpr int badge_scale = 3;
constexpr int badge_margin = 10;
constexpr Colour hint_colour{0, 0, 0};
constexpr Colour background{255, 255, 255};

// Held for the whole run.
struct Assets {
  PlayerImages player_images;
  SoundEffects sound_effects;
  BlockImages block_images;
  Font font;
};
std::optional<Assets> assets;

// Replaced by every initialize.
Picture instructions_text;
std::optional<Grid> grid;
Picture indicator;

}  // namespace

int level = 11;
std::int64_t camx = 0;
Player player;

void load_assets() {
  assets.emplace(Assets{load_player_images(), load_sound_effects(), load_block_images(),
                        fonts::open_font("Arial Black", 24)});
}

bool level_exists(int level_number) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(level_file_path(level_number), ignored);
}

void initialize(int, int) {
  assets->player_images.convert_to_display_format();
  assets->block_images.convert_to_display_format();
  instructions_text = fonts::render_text(*assets->font, "Press TAB to change MODE", hint_colour);
  grid.emplace(start_width, start_height, assets->block_images);
  load_level(level, *grid);
  player = Player{};
  player.grid = &*grid;
  indicator = picture::enlarged(
      *picture::load_png(location_helper::asset_path({"Textures", "Adventure", "blocks", "mode_game.png"})),
      badge_scale);
}

SceneEvent scene_event(const Player& frame_player, SDL_Keycode key) {
  if (!frame_player.alive) return SceneEvent::Bsod;
  if (frame_player.win) return SceneEvent::Next;
  if (key == SDLK_TAB) return SceneEvent::Switch;
  return SceneEvent::None;
}

SceneEvent update(SDL_Keycode key, int screen_width, const ParamMap& param, const Input& input) {
  player.update(input, param, gravity);
  for (const SoundCue& cue : player.sound_cues) assets->sound_effects.play(cue);
  camx = follow_camera(camx, player.x, player.width, grid->width, screen_width);
  return scene_event(player, key);
}

void draw(SDL_Surface& window) {
  picture::fill(window, background);
  grid->draw(window, camx);
  ::draw(window, player, assets->player_images, camx);
  picture::draw(window, *indicator, badge_margin, badge_margin);
  picture::draw(window, *instructions_text, window.w - instructions_text->w - 2 * text_offset, text_offset);
}

}  // namespace platformer
