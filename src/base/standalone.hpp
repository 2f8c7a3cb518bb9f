#pragma once
// A scene run by itself in an open window: a 60-frames-a-second loop of update, draw and
// present. Closing the window or ESC ends it; every other key press becomes the next frame's
// key code.
#include <SDL.h>

#include <functional>

#include "base/display.hpp"
#include "base/input.hpp"

struct StandaloneScene {
  std::function<void(SDL_Keycode key, const Input& input, int width)> update;  // may be empty
  std::function<void(SDL_Surface& window)> draw;
};

void run_standalone(Display& display, const StandaloneScene& scene);
