// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/window_picture.hpp"

#include <string>
#include <utility>

#include "base/png_rows.hpp"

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

WindowPicture::WindowPicture(RunPicture runs, int width, int height)
    : runs_(std::move(runs)), place_{0, 0, width, height} {}

WindowPicture WindowPicture::load(const std::filesystem::path& path, picture::PictureSlot slot, int width, int height) {
  const std::string bytes = picture::read_png(path, slot);
  PngRows rows(path, bytes);
  if (rows.plain() && rows.width() == width && rows.height() == height) {
    RunPicture::Rows runs(width, height, picture::pixel_format);
    runs.add_from(rows, rows.rows_left());
    rows.finish();
    if (std::optional<RunPicture> kept = std::move(runs).smaller_form()) return WindowPicture(std::move(*kept), width, height);
    // Runs that save too little: the picture is decoded again, whole.
  }
  return WindowPicture(picture::decode_png(path, bytes), width, height);
}

void WindowPicture::draw(SDL_Surface& window) const {
  // Copying or stretching replaces what is below, which is what drawing an opaque picture does.
  if (runs_) runs_->draw(window, 0, 0);
  else if (picture_->w == place_.w && picture_->h == place_.h) picture::draw(window, *picture_, 0, 0);
  else picture::stretch(window, place_, *picture_);
}
