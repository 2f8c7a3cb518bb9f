// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that covers a whole window: the menu's title picture, the crash and closing
// screens. An opaque picture smaller than the window is kept at its own size and stretched,
// nearest pixel, as it is drawn (a 400 x 225 picture takes a sixteenth of the memory of its
// 1600 x 900 form, and stretching it by four costs about what copying that form costs); any
// other is kept resized to the window.
#include <SDL.h>

#include "base/picture.hpp"

class WindowPicture {
 public:
  WindowPicture(Picture picture, int width, int height);

  // Over the window from its top-left corner, as the picture resized to the window would be.
  void draw(SDL_Surface& window) const;

  // The picture as kept, and the size it is shown at.
  const SDL_Surface& kept() const { return *picture_; }
  int width() const { return place_.w; }
  int height() const { return place_.h; }

 private:
  Picture picture_;
  SDL_Rect place_;
};
