// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of text rendered with an installed TrueType font (through the game's own font lookup)
// as canvases, for the long texts of the help pages and the crash screen.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/fonts.hpp"
#include "canvas.hpp"

class TtfText {
 public:
  // The text anti-aliased on a transparent background; fonts stay open for the object's life.
  Canvas render(std::string_view family, int size, std::string_view text, Rgba colour);
  // The file that renders the family (the family itself or the game's stand-in).
  static std::string face_file(std::string_view family);

 private:
  std::map<std::pair<std::string, int>, Font> open_;
};
