#pragma once
// The closing screen after the last level: a thank-you picture, then back to the main menu.
#include <SDL.h>

#include "base/scene.hpp"
#include "screens/picture_screen.hpp"

namespace ending {

// Key presses count only after this many frames, so a press meant for the last jump does not
// skip the screen unseen.
inline constexpr int ignore_keys_frames = 60;
// The screen leaves by itself after this many frames (ten seconds).
inline constexpr int show_frames = 600;

// The closing screen at the window's size; the main loop sets its `ticker` to 0 on entry.
PictureScreen initialize(int width, int height);
// "exit" once a key is pressed after the first second, or after ten seconds.
SceneEvent update(PictureScreen& screen, SDL_Keycode key);

}  // namespace ending
