// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Made-up pictures and mouse positions for driving the menu screens without the game's art.
#include <SDL.h>

#include <cstring>

#include "base/input.hpp"
#include "base/picture.hpp"

inline Picture solid_picture(int width, int height, Colour colour) {
  Picture result = picture::blank(width, height);
  SDL_FillRect(result.get(), nullptr, SDL_MapRGBA(result->format, colour.r, colour.g, colour.b, 255));
  return result;
}

inline Input mouse_at(int x, int y, bool left_button = false) {
  Input input;
  input.mouse_x = x;
  input.mouse_y = y;
  input.left_button = left_button;
  return input;
}

inline bool has_colour(const SDL_Surface& surface, int x, int y, Colour colour) {
  const SDL_Color seen = picture::pixel_at(surface, x, y);
  return seen.r == colour.r && seen.g == colour.g && seen.b == colour.b && seen.a == 255;
}

inline bool same_pixels(const SDL_Surface& a, const SDL_Surface& b) {
  return a.w == b.w && a.h == b.h && a.pitch == b.pitch &&
         std::memcmp(a.pixels, b.pixels, static_cast<size_t>(a.pitch) * a.h) == 0;
}
