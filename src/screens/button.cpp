// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/button.hpp"

#include <algorithm>

Button::Button(int x, int y, int width, int height, const SDL_Surface& picture, double max_hover_scale)
    : rect{x, y, width, height}, image(picture::resized(picture, width, height)), max_hover_scale(max_hover_scale) {}

bool Button::cursor_collision(const Input& input) const {
  const SDL_Point cursor{input.mouse_x, input.mouse_y};
  return SDL_PointInRect(&cursor, &rect) == SDL_TRUE;
}

bool Button::update(const Input& input) {
  if (cursor_collision(input)) {
    scale = std::min(max_hover_scale, scale + hover_scale_step);
    // Held, not clicked: a button held elsewhere and moved onto the button counts at once.
    return input.left_button;
  }
  scale = std::max(1.0, scale - hover_scale_step);
  return false;
}

SDL_Rect Button::drawn_rect() const {
  // Worked out in doubles in this order, then each figure loses its fraction, so the sizes
  // come out the same on every frame of the animation.
  const double left = rect.x - rect.w * (scale - 1) / 2;
  const double top = rect.y - rect.h * (scale - 1) / 2;
  const double w = rect.w * scale;
  const double h = rect.h * scale;
  return SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(w), static_cast<int>(h)};
}

void Button::draw(SDL_Surface& win) const {
  if (scale == 1.0) {
    picture::draw(win, *image, rect.x, rect.y);
    return;
  }
  // Always resized from the rest picture, so a size looks the same however it was reached.
  const SDL_Rect drawn = drawn_rect();
  Picture& at_size = resized_[{drawn.w, drawn.h}];
  if (!at_size) at_size = picture::resized(*image, drawn.w, drawn.h);
  picture::draw(win, *at_size, drawn.x, drawn.y);
}
