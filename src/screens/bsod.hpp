#pragma once
// The crash screen shown after the blob dies: the crash picture until a key is pressed or the
// time is up.
#include <SDL.h>

#include "base/scene.hpp"
#include "screens/picture_screen.hpp"

namespace bsod {

// The screen gives way on the update after this many.
inline constexpr int shown_updates = 300;

// The crash screen at the window's size; the main loop sets its `ticker` to 0 on entry.
PictureScreen initialize(int width, int height);
// "switch" on TAB (restart the level in developer mode), "exit" on any other key or on the
// update after shown_updates.
SceneEvent update(PictureScreen& screen, SDL_Keycode key);

}  // namespace bsod
