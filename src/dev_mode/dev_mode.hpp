#pragma once
// Developer mode: the code board with its avatar, as a scene of the main loop.
#include <SDL.h>

#include "base/input.hpp"
#include "base/scene.hpp"
#include "dev_mode/grid_processor.hpp"

namespace dev_mode {

void initialize(int width, int height);
SceneEvent update(SDL_Keycode key, const Input& input);
void draw_game(SDL_Surface& window);

// The board's evaluator; the main loop takes the game's parameter map from it on TAB.
GridProcessor& processor();

}  // namespace dev_mode
