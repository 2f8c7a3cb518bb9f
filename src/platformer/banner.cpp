// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformer/banner.hpp"

#include <algorithm>
#include <vector>

#include "base/fonts.hpp"

namespace platformer {
namespace {

constexpr Colour box_colour{24, 26, 36};
constexpr Colour edge_colour{240, 196, 64};
constexpr Colour heading_colour{240, 196, 64};
constexpr Colour text_colour{255, 255, 255};
constexpr int padding = 18;
constexpr int line_gap = 6;
constexpr int edge = 3;

}  // namespace

Picture banner_picture(TTF_Font& heading_font, TTF_Font& font, const BannerWords& words) {
  constexpr int text_width = banner_widest - 2 * padding;
  std::vector<Picture> rows;
  if (!words.heading.empty()) rows.push_back(fonts::render_text(heading_font, words.heading, heading_colour));
  for (const std::string& line : words.lines) rows.push_back(fonts::render_wrapped(font, line, text_colour, text_width));
  int width = 0, height = 0;
  for (const Picture& row : rows) {
    width = std::max(width, row->w);
    height += row->h + line_gap;
  }
  width = std::min(width, text_width) + 2 * padding;
  height += 2 * padding - line_gap;
  Picture box = picture::blank(width, height);
  picture::fill(*box, edge_colour);
  const SDL_Rect inside{edge, edge, width - 2 * edge, height - 2 * edge};
  SDL_FillRect(box.get(), &inside, SDL_MapRGBA(box->format, box_colour.r, box_colour.g, box_colour.b, 255));
  int y = padding;
  for (const Picture& row : rows) {
    picture::draw(*box, *row, (width - row->w) / 2, y);
    y += row->h + line_gap;
  }
  return box;
}

SDL_Rect banner_place(const SDL_Surface& banner, int window_width, int badge_bottom) {
  return {(window_width - banner.w) / 2, badge_bottom + banner_gap_below_badge, banner.w, banner.h};
}

}  // namespace platformer
