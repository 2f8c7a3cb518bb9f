// SPDX-License-Identifier: GPL-3.0-or-later
#include "ttf_text.hpp"

Canvas TtfText::render(std::string_view family, int size, std::string_view text, Rgba colour) {
  auto key = std::pair{std::string(family), size};
  auto found = open_.find(key);
  if (found == open_.end()) found = open_.emplace(key, fonts::open_font(family, size)).first;
  Picture line = fonts::render_text(*found->second, text, Colour{colour.r, colour.g, colour.b});
  Canvas canvas = canvas_from_surface(*line);
  if (colour.a != 255)
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        const Rgba pixel = canvas.at(x, y);
        canvas.set(x, y, with_alpha(pixel, pixel.a * colour.a / 255));
      }
  return canvas;
}

std::string TtfText::face_file(std::string_view family) { return fonts::font_file(family).filename().string(); }
