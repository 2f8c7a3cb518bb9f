#pragma once
// The platform game as a scene of the main loop.
#include <SDL.h>

#include <cstdint>

#include "base/input.hpp"
#include "base/param_map.hpp"
#include "base/scene.hpp"
#include "platformer/player.hpp"

namespace platformer {

// The level whose file initialize loads (11 until the main loop sets it).
extern int level;

// The camera: the world x shown at the window's left edge. It survives initialize, so after a
// restart it glides back to the level's start.
extern std::int64_t camx;

// The blob in the current level; every initialize makes a new one.
extern Player player;

// Start-up loading, before the window opens: player pictures, sound effects, tiles, font.
void load_assets();

// Whether a level file exists for this level number.
bool level_exists(int level_number);

void initialize(int width, int height);
SceneEvent update(SDL_Keycode key, int screen_width, const ParamMap& param, const Input& input);
void draw(SDL_Surface& window);

// What a frame of play tells the main loop: death first, then the door, then TAB.
SceneEvent scene_event(const Player& player, SDL_Keycode key);

}  // namespace platformer
