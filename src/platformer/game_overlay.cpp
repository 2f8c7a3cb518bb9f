// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformer/game_overlay.hpp"

#include <algorithm>

#include "base/fonts.hpp"

namespace platformer {
namespace {

constexpr Colour marker_box{24, 26, 36};
constexpr Colour marker_ink{255, 255, 255};
constexpr int marker_padding = 4;
constexpr int arrow_width = 20;
constexpr int arrow_height = 12;
constexpr int arrow_gap = 2;

}  // namespace

std::string status_line(int level, int coins, const ParamMap& param) {
  std::string line = "Level " + std::to_string(level) + " \u00b7 coins " + std::to_string(coins);
  if (!param.empty()) line += " \u00b7 " + factors_text(param);
  return line;
}

std::optional<HeightMarker> height_marker(const Player& player, std::int64_t camx, int window_width) {
  const std::int64_t feet = player.y + player.height;
  if (feet > 0) return std::nullopt;
  // While the camera is still gliding (after a restart) the blob may be beside the window.
  const std::int64_t centre = player.x - camx + player.width / 2;
  const auto on_screen = static_cast<int>(std::clamp<std::int64_t>(centre, 0, std::max(0, window_width - 1)));
  return HeightMarker{on_screen, -feet / block_size + 1};
}

Picture height_marker_picture(TTF_Font& font, std::int64_t cells_above) {
  const Picture number = fonts::render_text(font, std::to_string(cells_above), marker_ink);
  const int width = std::max(number->w, arrow_width) + 2 * marker_padding;
  const int height = marker_padding + arrow_height + arrow_gap + number->h + marker_padding;
  Picture tag = picture::blank(width, height);
  picture::fill(*tag, marker_box);
  const Uint32 ink = SDL_MapRGBA(tag->format, marker_ink.r, marker_ink.g, marker_ink.b, 255);
  for (int row = 0; row < arrow_height; ++row) {
    // Each row a little wider than the one above, from a tip of two pixels to the full width.
    const int row_width = 2 + (arrow_width - 2) * row / (arrow_height - 1);
    SDL_Rect span{(width - row_width) / 2, marker_padding + row, row_width, 1};
    SDL_FillRect(tag.get(), &span, ink);
  }
  picture::draw(*tag, *number, (width - number->w) / 2, marker_padding + arrow_height + arrow_gap);
  return tag;
}

}  // namespace platformer
