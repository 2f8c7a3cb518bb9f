// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own pixel font, read from art/font.txt: upper-case letters, digits and a few signs,
// 7 pixels tall, each glyph as wide as its rows. Lower-case text is drawn in capitals.
#include <filesystem>
#include <map>
#include <string_view>

#include "canvas.hpp"

class PixelFont {
 public:
  static constexpr int glyph_height = 7;
  static constexpr int letter_gap = 1;

  // Throws std::runtime_error naming the file and line for a malformed glyph.
  static PixelFont load(const std::filesystem::path& path);

  // Width in pixels of the text at the given scale (each font pixel a scale x scale square).
  int text_width(std::string_view text, int scale = 1) const;
  // Draws the text with its top-left corner at (x, y); unknown characters draw as "?".
  void draw(Canvas& canvas, int x, int y, std::string_view text, Rgba colour, int scale = 1) const;
  // The text on its own transparent canvas, exactly as large as the text.
  Canvas picture(std::string_view text, Rgba colour, int scale = 1) const;
  // The text on its own transparent canvas with a one-pixel (scaled) outline around it.
  Canvas outlined(std::string_view text, Rgba colour, Rgba outline, int scale = 1) const;

 private:
  const Canvas& glyph(char character) const;
  std::map<char, Canvas> glyphs_;
};
