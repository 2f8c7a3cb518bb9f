#pragma once
// The help slideshow.
#include <SDL.h>

#include "app/input.hpp"
#include "app/scene.hpp"

namespace helper {

void load_assets();  // start-up, before the window opens: the pictures and the counter's font
void initialize(int width, int height);
SceneEvent update(const Input& input, int window_width);
void draw(SDL_Surface& window);

}  // namespace helper
