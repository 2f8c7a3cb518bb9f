#pragma once
// A unit run by itself: its own 1600 x 900 window and 60-frames-a-second loop of update, draw
// and present. Closing the window or ESC ends it; every other key press becomes the next
// frame's key code.
#include <SDL.h>

#include <functional>
#include <string>

#include "base/input.hpp"

struct StandaloneScene {
  std::string title;
  std::function<void(int width, int height)> initialize;
  std::function<void(SDL_Keycode key, const Input& input, int width)> update;  // may be empty
  std::function<void(SDL_Surface& window)> draw;
};

// Starts the media libraries, calls before_window (start-up loading), opens the window,
// initialises the scene and runs it. Returns the exit status.
int run_standalone(const StandaloneScene& scene, const std::function<void()>& before_window = [] {});
