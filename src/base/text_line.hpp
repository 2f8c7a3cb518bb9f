// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of text kept as a picture and rendered again only when the words change, for what a
// scene shows every frame but changes seldom (a counter, a status line).
#include <SDL_ttf.h>

#include <string>
#include <string_view>

#include "base/picture.hpp"

class TextLine {
 public:
  explicit TextLine(Colour colour) : colour_(colour) {}

  // Renders text with font unless this line already shows exactly that text.
  void show(TTF_Font& font, std::string_view text);

  const std::string& text() const { return text_; }
  // Nothing before the first show.
  const SDL_Surface* picture() const { return picture_.get(); }

 private:
  Colour colour_;
  std::string text_;
  Picture picture_;
};
