#pragma once
// The main menu: Help, Start and Quit buttons over the title picture.
#include <SDL.h>

#include "app/input.hpp"
#include "app/scene.hpp"

namespace main_menu {

void load_assets();  // start-up, before the window opens
void initialize(int width, int height);
SceneEvent update(const Input& input);
void draw(SDL_Surface& window);

}  // namespace main_menu
