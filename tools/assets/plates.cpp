// SPDX-License-Identifier: GPL-3.0-or-later
#include "plates.hpp"

Canvas plate(const ArtSources& art, int width, int height, std::string_view text, PlateColours colours,
             int text_scale) {
  const Palette& p = art.palette;
  const int lip = height >= 24 ? 3 : 1;
  Canvas canvas(width, height);
  canvas.fill_rect(1, 0, width - 2, height, p["ink"]);
  canvas.fill_rect(0, 1, width, height - 2, p["ink"]);
  canvas.fill_rect(1, 1, width - 2, height - 2, colours.dark);
  canvas.fill_rect(1, 1, width - 2, height - 2 - lip, colours.face);
  canvas.fill_rect(2, 1, width - 4, 1, colours.light);
  canvas.fill_rect(1, 2, 1, height - 4 - lip, colours.light);
  const int text_x = (width - art.font.text_width(text, text_scale)) / 2;
  const int text_y = (height - lip - PixelFont::glyph_height * text_scale) / 2;
  art.font.draw(canvas, text_x, text_y + text_scale, text, colours.dark, text_scale);
  art.font.draw(canvas, text_x, text_y, text, p["white"], text_scale);
  return canvas;
}

Canvas badge(const ArtSources& art, std::string_view text, PlateColours colours, const Canvas& icon) {
  constexpr int height = 16, icon_left = 3;
  const int text_left = icon_left + icon.width() + 4;
  const int width = text_left + art.font.text_width(text) + 5;
  Canvas canvas = plate(art, width, height, "", colours);
  canvas.draw(icon.rimmed(colours.dark), icon_left - 1, (height - 1 - icon.height()) / 2 - 1);
  art.font.draw(canvas, text_left, 5, text, colours.dark);
  art.font.draw(canvas, text_left, 4, text, art.palette["white"]);
  return canvas;
}
