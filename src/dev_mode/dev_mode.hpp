#pragma once
// Developer mode: the code board with its avatar, as a scene of the main loop.
#include <SDL.h>

#include <vector>

#include "base/input.hpp"
#include "base/param_map.hpp"
#include "base/scene.hpp"
#include "dev_mode/grid_processor.hpp"

namespace dev_mode {

void initialize(int width, int height);
SceneEvent update(SDL_Keycode key, const Input& input);
void draw_game(SDL_Surface& window);

// The board's evaluator; the main loop takes the game's parameter map from it on TAB.
GridProcessor& processor();

// What the hint (H) plans for: the maps the current level needs and the map in force, handed
// over by the main loop each time developer mode opens.
void set_hint_goal(const std::vector<ParamMap>& needed_maps, const ParamMap& in_force);

}  // namespace dev_mode
