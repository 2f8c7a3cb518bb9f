// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short message over whatever scene is showing ("SOUND OFF"), for a moment, then gone.
#include <SDL.h>

#include <string>
#include <string_view>

#include "base/fonts.hpp"
#include "base/picture.hpp"

class Notice {
 public:
  static constexpr int shown_frames = 90;  // a second and a half
  static constexpr int font_size = 28;
  static constexpr int top = 20;  // between the badge and the hint in every scene

  Notice();

  // Shows the text from the next frame on, replacing whatever was showing.
  void show(std::string_view text);
  // One frame passes.
  void tick();
  // Centred at the top of the window while it lasts.
  void draw(SDL_Surface& window) const;

  const std::string& text() const { return text_; }
  bool showing() const { return frames_left_ > 0; }

 private:
  Font font_;
  std::string text_;
  Picture picture_;
  int frames_left_ = 0;
};
