#pragma once
// The crash screen shown after the blob dies.
#include <SDL.h>

#include "base/scene.hpp"

namespace bsod {

// Updates since the screen was last entered; the main loop sets it to 0 on entry.
extern int ticker;

void initialize(int width, int height);
SceneEvent update(SDL_Keycode key);
void draw(SDL_Surface& window);

}  // namespace bsod
