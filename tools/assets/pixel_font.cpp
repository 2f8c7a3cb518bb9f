// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_font.hpp"

#include <cctype>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

PixelFont PixelFont::load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  PixelFont font;
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (line.rfind("glyph ", 0) != 0) continue;
    const std::string label = line.substr(6);
    const char character = label == "space" ? ' ' : label == "hash" ? '#' : label[0];
    std::vector<std::string> rows;
    for (int row = 0; row < glyph_height && std::getline(file, line); ++row) {
      ++number;
      rows.push_back(line);
    }
    if (rows.size() != glyph_height)
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": glyph " + label + " is cut short");
    Canvas glyph(static_cast<int>(rows.front().size()), glyph_height);
    for (int y = 0; y < glyph_height; ++y) {
      if (rows[y].size() != rows.front().size())
        throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": glyph " + label + " is ragged");
      for (int x = 0; x < glyph.width(); ++x)
        if (rows[y][x] == '#') glyph.set(x, y, {255, 255, 255, 255});
    }
    font.glyphs_[character] = std::move(glyph);
  }
  if (font.glyphs_.count('?') == 0) throw std::runtime_error(path.string() + ": the font needs a '?' glyph");
  return font;
}

const Canvas& PixelFont::glyph(char character) const {
  const auto found = glyphs_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(character))));
  return found == glyphs_.end() ? glyphs_.at('?') : found->second;
}

int PixelFont::text_width(std::string_view text, int scale) const {
  int width = 0;
  for (char character : text) width += glyph(character).width() + letter_gap;
  return text.empty() ? 0 : (width - letter_gap) * scale;
}

void PixelFont::draw(Canvas& canvas, int x, int y, std::string_view text, Rgba colour, int scale) const {
  for (char character : text) {
    const Canvas& shape = glyph(character);
    for (int row = 0; row < shape.height(); ++row)
      for (int column = 0; column < shape.width(); ++column)
        if (shape.at(column, row).a != 0) canvas.fill_rect(x + column * scale, y + row * scale, scale, scale, colour);
    x += (shape.width() + letter_gap) * scale;
  }
}

Canvas PixelFont::picture(std::string_view text, Rgba colour, int scale) const {
  Canvas canvas(text_width(text, scale), glyph_height * scale);
  draw(canvas, 0, 0, text, colour, scale);
  return canvas;
}

Canvas PixelFont::outlined(std::string_view text, Rgba colour, Rgba outline, int scale) const {
  return picture(text, colour).rimmed(outline).enlarged(scale);
}
