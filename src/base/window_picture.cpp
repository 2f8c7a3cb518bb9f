// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/window_picture.hpp"

#include <utility>

namespace {

Picture kept_form(Picture picture, int width, int height) {
  picture::ensure_display_format(picture);
  const bool smaller = picture->w <= width && picture->h <= height;
  if (smaller && picture::copied_whole(*picture)) return picture;
  return picture::fitted(std::move(picture), width, height);
}

}  // namespace

WindowPicture::WindowPicture(Picture picture, int width, int height)
    : picture_(kept_form(std::move(picture), width, height)), place_{0, 0, width, height} {
  if (picture_->w != width || picture_->h != height) return;
  runs_ = RunPicture::smaller_form(*picture_);
  if (runs_) picture_.reset();
}

void WindowPicture::draw(SDL_Surface& window) const {
  // Copying or stretching replaces what is below, which is what drawing an opaque picture does.
  if (runs_) runs_->draw(window, 0, 0);
  else if (picture_->w == place_.w && picture_->h == place_.h) picture::draw(window, *picture_, 0, 0);
  else picture::stretch(window, place_, *picture_);
}
