#pragma once
// The state of a screen that shows one full-window picture and counts its updates since it was
// entered: the crash screen and the closing screen. Each unit makes its screen and decides by
// its own rule when the screen gives way.
#include <SDL.h>

#include <string_view>

#include "base/window_picture.hpp"

struct PictureScreen {
  // Loads the picture from "Textures/Misc" at the window's size.
  PictureScreen(std::string_view file, int width, int height);
  void draw(SDL_Surface& window) const;

  WindowPicture background;
  int ticker = 0;  // updates since the screen was entered; the main loop sets it to 0 on entry
};
