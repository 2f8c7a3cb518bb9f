// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hover button of the menu screens: a picture in a fixed rectangle that grows while the
// cursor rests on it, shrinks back when the cursor leaves, and reports the held left button.
#include <SDL.h>

#include <map>
#include <utility>

#include "base/input.hpp"
#include "base/picture.hpp"

inline constexpr double default_max_hover_scale = 1.2;
inline constexpr double hover_scale_step = 0.02;  // growth or shrink per frame

struct Button {
  SDL_Rect rect;           // the place at rest, and the hit area at every scale
  Picture image;           // the picture at exactly the rest size
  double scale = 1.0;      // 1 at rest, up to max_hover_scale
  double max_hover_scale;

  Button(int x, int y, int width, int height, const SDL_Surface& picture,
         double max_hover_scale = default_max_hover_scale);

  // The cursor inside rect: the left and top edges belong to it, the right and bottom do not.
  bool cursor_collision(const Input& input) const;

  // One frame of the hover animation; true while the left button is held on the button.
  bool update(const Input& input);

  // Where the picture is drawn at the current scale, centred on rect.
  SDL_Rect drawn_rect() const;

  void draw(SDL_Surface& win) const;

 private:
  // The rest picture resized to each size the animation has shown, made the first time a size
  // is drawn and kept: the animation passes through the same few sizes again and again.
  mutable std::map<std::pair<int, int>, Picture> resized_;
};
