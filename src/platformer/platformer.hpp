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
#include "platformer/game_overlay.hpp"
#include "platformer/grid.hpp"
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
};

// The player pictures, sound effects, tiles and font from the asset tree.
GameAssets load_game_assets();

// The game scene's state for the whole run and its three scene functions. The level number
// and the camera survive initialize; the grid, the player, the badge and the hint are made
// afresh by every initialize.
class GameScene {
 public:
  // The scene at level `level`, initialised.
  GameScene(GameAssets assets, int level, int width, int height);
  GameScene(const GameScene&) = delete;  // the player points at the grid
  GameScene& operator=(const GameScene&) = delete;

  // Builds level `level` and a fresh player; the window size is not needed.
  void initialize(int width, int height);
  // One frame of play with the held keys in input; key serves only for TAB.
  SceneEvent update(SDL_Keycode key, int screen_width, const ParamMap& param, const Input& input);
  // Background, level and blob under the camera, then the badge with the status line beside
  // it, the TAB hint and, while the blob is above the window, the height marker.
  void draw(SDL_Surface& window) const;

  // The level whose file initialize loads; the main loop raises it.
  int level;
  // The camera: the world x shown at the window's left edge. It survives initialize, so after
  // a restart it glides back to the level's start.
  std::int64_t camx = 0;
  // The blob in the current level.
  Player player;
  // Where the height marker stands this frame, if the blob is above the window.
  std::optional<HeightMarker> marker;
  // What the status line beside the badge says this frame.
  const std::string& status_text() const { return status_.text(); }
  // The current level, baked.
  std::optional<Grid> grid;

  GameAssets assets;

 private:
  // What the status line and the marker say, rendered only when that changes.
  void refresh_overlay(const ParamMap& param, int screen_width);

  Picture instructions_text_;  // the TAB hint
  Picture indicator_;          // the mode badge
  TextLine status_;
  Picture marker_picture_;
  std::int64_t marker_picture_cells_ = 0;  // what marker_picture_ says
};

// Whether anything stands under this level number's file name (level_file_present).
bool level_exists(int level_number);

// The highest N with levels 1 to N all there: the last level the doors lead to (0 when there
// is no Level1.grid).
int last_level();

// What a frame of play tells the main loop: death first, then the door, then TAB.
SceneEvent scene_event(const Player& player, SDL_Keycode key);

}  // namespace platformer
