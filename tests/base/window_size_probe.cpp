// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the game's window on whatever desktop DISPLAY names and prints what it got: the inner
// size, the window manager's borders and the desktop's usable area. The window-size test
// reads it for each screen size.
#include <SDL.h>

#include <cstdio>

#include "base/display.hpp"
#include "base/media.hpp"

int main() {
  MediaLibraries media;
  Display display("hotfix window size");
  // Give the window manager time to frame and place the window.
  for (int frame = 0; frame < 30; ++frame) {
    SDL_PumpEvents();
    display.present();
    SDL_Delay(20);
  }
  int w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowSize(display.window(), &w, &h);
  SDL_GetWindowBordersSize(display.window(), &top, &left, &bottom, &right);
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  // The frame's centre must come back as the frame's centre from the window's centre.
  SDL_WarpMouseInWindow(display.window(), w / 2, h / 2);
  SDL_PumpEvents();
  const Input centre = display.snapshot();
  std::printf("window %dx%d outer %dx%d usable %dx%d mouse %d,%d\n", w, h, w + left + right, h + top + bottom, usable.w,
              usable.h, centre.mouse_x, centre.mouse_y);
  return 0;
}
