// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that covers a whole window: the menu's title picture, the crash and closing
// screens. An opaque picture smaller than the window is kept at its own size and stretched,
// nearest pixel, as it is drawn (a 400 x 225 picture takes a sixteenth of the memory of its
// 1600 x 900 form, and stretching it by four costs about what copying that form costs); an
// opaque one of the window's size is kept as runs where they take less than half its pixels'
// memory (the crash screen's large flat areas take a fifteenth); any other is kept resized to
// the window.
#include <SDL.h>

#include <filesystem>
#include <optional>

#include "base/picture.hpp"
#include "base/run_picture.hpp"

class WindowPicture {
 public:
  WindowPicture(Picture picture, int width, int height);
  // Loaded from a PNG for its slot, as picture::load_png loads it; a picture that will be kept
  // as runs is decoded straight into them, a row at a time.
  static WindowPicture load(const std::filesystem::path& path, picture::PictureSlot slot, int width, int height);

  // Over the window from its top-left corner, as the picture resized to the window would be.
  void draw(SDL_Surface& window) const;

  // The size it is shown at.
  int width() const { return place_.w; }
  int height() const { return place_.h; }

 private:
  WindowPicture(RunPicture runs, int width, int height);

  Picture picture_;                // none when kept as runs
  std::optional<RunPicture> runs_;
  SDL_Rect place_;
};
