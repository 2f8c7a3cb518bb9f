#pragma once
// The platform game as a scene of the main loop: the GameScene holds the scene's state for the
// whole run.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "base/fonts.hpp"
#include "base/input.hpp"
#include "base/param_map.hpp"
#include "base/picture.hpp"
#include "base/scene.hpp"
#include "base/text_line.hpp"
#include "platformer/block_images.hpp"
#include "platformer/coach.hpp"
#include "platformer/game_overlay.hpp"
#include "platformer/grid.hpp"
#include "platformer/level_teaching.hpp"
#include "platformer/player.hpp"
#include "platformer/player_animation.hpp"
#include "platformer/sound_effects.hpp"

namespace platformer {

// Where the campaign starts, and starts again after the last level.
inline constexpr int first_level = 1;

// What the scene draws and plays with, loaded once at start-up (before the window opens) and
// held for the whole run.
struct GameAssets {
  PlayerImages player_images;
  SoundEffects sound_effects;
  BlockImages block_images;
  Font font;          // the TAB hint's
  Font overlay_font;  // the small type of the status line and the height marker
  Font card_font;     // the level card's "Level N"
};

// The player pictures, sound effects, tiles and font from the asset tree.
GameAssets load_game_assets();

// Where the pieces over the level stand in a window of a given width; no two overlap.
struct HudLayout {
  SDL_Rect badge{};
  SDL_Rect status{};  // the status line, beside the badge
  SDL_Rect hint{};    // "Press TAB to change MODE", at the top right
  std::optional<SDL_Rect> banner;  // the level card or a nudge, while one shows
  std::optional<SDL_Rect> marker;  // the height marker, while the blob is above the window
};

// The game scene's state for the whole run and its three scene functions. The level number
// and the camera survive initialize; the grid, the player, the badge and the hint are made
// afresh by every initialize.
class GameScene {
 public:
  // The scene at level `level`, initialised.
  GameScene(GameAssets assets, int level, int width, int height);
  GameScene(const GameScene&) = delete;  // the player points at the grid
  GameScene& operator=(const GameScene&) = delete;

  // Builds level `level` and a fresh player and reads what the level teaches; the window size
  // is not needed.
  void initialize(int width, int height);
  // The player enters the level (after "next", or the first play since it was loaded, never
  // after a restart): its card shows, and deaths and other signs of being stuck count afresh.
  void enter_level();
  // One frame of play with the held keys in input; key serves only for TAB and R.
  SceneEvent update(SDL_Keycode key, int screen_width, const ParamMap& param, const Input& input);
  // Background, level and blob under the camera, then the badge with the status line beside
  // it, the TAB hint, the banner (the level card or a nudge) when there is one and, while the
  // blob is above the window, the height marker under them.
  void draw(SDL_Surface& window) const;
  // Where the banner stands in a window of that width, if one shows.
  std::optional<SDL_Rect> banner_area(int window_width) const;

  // The level whose file initialize loads; the main loop raises it.
  int level;
  // The camera: the world x shown at the window's left edge. It survives initialize, so after
  // a restart it glides back to the level's start.
  std::int64_t camx = 0;
  // The blob in the current level.
  Player player;
  // Where draw puts the badge, the status line, the hint and the height marker.
  HudLayout hud_layout(int window_width) const;
  // Where the height marker stands this frame, if the blob is above the window.
  std::optional<HeightMarker> marker;
  // What the status line beside the badge says this frame.
  const std::string& status_text() const { return status_.text(); }
  // The current level, baked.
  std::optional<Grid> grid;
  // What the current level teaches (its title, nudges and needed maps), read by initialize.
  LevelTeaching teaching;
  // When the game speaks to the player over this level, and what it says.
  Coach coach;

  GameAssets assets;

 private:
  // What the status line and the marker say, rendered only when that changes.
  void refresh_overlay(const ParamMap& param, int screen_width);

  Picture instructions_text_;  // the TAB hint
  Picture indicator_;          // the mode badge
  TextLine status_;
  Picture marker_picture_;
  std::int64_t marker_picture_cells_ = 0;  // what marker_picture_ says
  bool death_counted_ = false;  // the coach has heard of this life's end
  Picture banner_picture_;
  BannerWords banner_picture_words_;  // what banner_picture_ says
};

// Whether anything stands under this level number's file name (level_file_present).
bool level_exists(int level_number);

// The highest N with levels 1 to N all there: the last level the doors lead to (0 when there
// is no Level1.grid).
int last_level();

// What a frame of play tells the main loop: death first, then the door, then TAB, then R
// (start the level again, as after a death but without the crash screen).
SceneEvent scene_event(const Player& player, SDL_Keycode key);

}  // namespace platformer
