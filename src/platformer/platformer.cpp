#include "platformer/platformer.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/actions.hpp"
#include "base/asset_names.hpp"
#include "base/location_helper.hpp"
#include "platformer/banner.hpp"
#include "platformer/camera.hpp"
#include "platformer/level_file.hpp"

namespace platformer {
namespace {

constexpr int text_offset = 20;  // margin of the TAB hint
constexpr int start_width = 100;  // the level file's header sets the real size
constexpr int start_height = 7;
constexpr int badge_scale = 3;
constexpr int badge_margin = 10;
constexpr Colour hint_colour{0, 0, 0};
constexpr int overlay_font_size = 20;
constexpr int card_font_size = 40;
constexpr int status_gap = 16;  // between the badge and the status line
constexpr Colour status_colour{0, 0, 0};
constexpr int marker_gap = 4;  // between the row of the badge and the height marker
constexpr Colour background{255, 255, 255};

}  // namespace

GameAssets load_game_assets() {
  return {load_player_images(), load_sound_effects(), load_block_images(), fonts::open_font(fonts::game_family, 24),
          fonts::open_font(fonts::game_family, overlay_font_size), fonts::open_font(fonts::game_family, card_font_size)};
}

GameScene::GameScene(GameAssets game_assets, int level_number, int width, int height)
    : level(level_number), assets(std::move(game_assets)), status_(status_colour) {
  initialize(width, height);
}

void GameScene::initialize(int width, int) {
  assets.player_images.convert_to_display_format();
  assets.block_images.convert_to_display_format();
  // The hint never changes: rendered by the first initialize and kept.
  if (!instructions_text_) instructions_text_ = fonts::render_text(*assets.font, "Press TAB to change MODE", hint_colour);
  grid.emplace(start_width, start_height, assets.block_images);
  load_level(level, *grid);
  teaching = load_teaching(level);
  coach.restart();
  death_counted_ = false;
  player = Player::at_start(*grid);
  indicator_ = picture::enlarged(
      *picture::load_png(location_helper::asset_path({asset_names::terrain_folder, asset_names::terrain::mode_badge}),
                         picture::badge_slot),
      badge_scale);
  // A level shown before its first frame of play (the standalone run) still says which it is.
  refresh_overlay(ParamMap{}, width);
}

void GameScene::enter_level() { coach.enter_level(); }

SceneEvent GameScene::update(SDL_Keycode key, int screen_width, const ParamMap& param, const Input& input) {
  player.update(input, param);
  const bool died = !player.alive && !death_counted_;
  death_counted_ = !player.alive;
  coach.watch(frame_signs(player, died), level, teaching, param);
  for (const SoundCue& cue : player.sound_cues) assets.sound_effects.play(cue);
  camx = follow_camera(camx, player.x, player.width, grid->width, screen_width);
  refresh_overlay(param, screen_width);
  return scene_event(player, key);
}

void GameScene::refresh_overlay(const ParamMap& param, int screen_width) {
  status_.show(*assets.overlay_font, status_line(level, player.coin_counter, param));
  marker = height_marker(player, camx, screen_width);
  if (marker && (!marker_picture_ || marker->cells_above != marker_picture_cells_)) {
    marker_picture_ = height_marker_picture(*assets.overlay_font, marker->cells_above);
    marker_picture_cells_ = marker->cells_above;
  }
  const std::optional<BannerWords>& banner = coach.banner();
  if (banner && (!banner_picture_ || *banner != banner_picture_words_)) {
    banner_picture_ = banner_picture(*assets.card_font, *assets.font, *banner);
    banner_picture_words_ = *banner;
  }
}

std::optional<SDL_Rect> GameScene::banner_area(int window_width) const {
  if (!coach.banner() || !banner_picture_) return std::nullopt;
  return banner_place(*banner_picture_, window_width, badge_margin + indicator_->h);
}

HudLayout GameScene::hud_layout(int window_width) const {
  HudLayout hud;
  hud.badge = {badge_margin, badge_margin, indicator_->w, indicator_->h};
  const SDL_Surface& status = *status_.picture();
  hud.status = {hud.badge.x + hud.badge.w + status_gap, badge_margin + (indicator_->h - status.h) / 2, status.w, status.h};
  hud.hint = {window_width - instructions_text_->w - 2 * text_offset, text_offset, instructions_text_->w,
              instructions_text_->h};
  hud.banner = banner_area(window_width);
  if (marker) {
    // Right above the blob, but whole on screen when the blob is at the window's side, and
    // under the row of the badge, the status line and the hint (and under the level card while
    // it shows), so that it covers none of them.
    int row_bottom = std::max({hud.badge.y + hud.badge.h, hud.status.y + hud.status.h, hud.hint.y + hud.hint.h});
    if (hud.banner) row_bottom = std::max(row_bottom, hud.banner->y + hud.banner->h);
    const int left = std::clamp(marker->x - marker_picture_->w / 2, 0, std::max(0, window_width - marker_picture_->w));
    hud.marker = SDL_Rect{left, row_bottom + marker_gap, marker_picture_->w, marker_picture_->h};
  }
  return hud;
}

void GameScene::draw(SDL_Surface& window) const {
  // White only where the level leaves the window uncovered: it paints over the rest.
  picture::fill_around(window, grid->covered_area(window, camx), background);
  grid->draw(window, camx);
  draw_player(window, player, assets.player_images, camx);
  const HudLayout hud = hud_layout(window.w);
  picture::draw(window, *indicator_, hud.badge.x, hud.badge.y);
  picture::draw(window, *status_.picture(), hud.status.x, hud.status.y);
  picture::draw(window, *instructions_text_, hud.hint.x, hud.hint.y);
  if (hud.banner) picture::draw(window, *banner_picture_, hud.banner->x, hud.banner->y);
  if (hud.marker) picture::draw(window, *marker_picture_, hud.marker->x, hud.marker->y);
}

bool level_exists(int level_number) { return level_file_present(level_file_path(level_number)); }

int last_level() {
  int last = 0;
  while (level_exists(last + 1)) ++last;
  return last;
}

SceneEvent scene_event(const Player& frame_player, SDL_Keycode key) {
  if (!frame_player.alive) return SceneEvent::Bsod;
  if (frame_player.win) return SceneEvent::Next;
  if (actions::pressed(key, Action::SwitchMode)) return SceneEvent::Switch;
  if (actions::pressed(key, Action::Restart)) return SceneEvent::Restart;
  return SceneEvent::None;
}

}  // namespace platformer
