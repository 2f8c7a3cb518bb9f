// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/run_picture.hpp"

#include <algorithm>
#include <cstring>

#include "base/fatal_error.hpp"
#include "base/picture.hpp"

namespace {

// Shorter stretches of one colour are kept as pixels: a span of its own saves little memory
// and costs a step of its own to draw (at 8 a help frame drew noticeably slower, for 5 % less
// memory).
constexpr int shortest_run = 16;

const Uint32* row_of(const SDL_Surface& picture, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch);
}

}  // namespace

// Walks a row as runs of one colour and stretches of pixels between them, in order: run(start,
// length) for each run, pixels(start, length) for each stretch.
template <typename Run, typename Pixels>
void walk_row(const Uint32* row, int width, Run run, Pixels pixels) {
  int stretch_start = 0;
  for (int x = 0; x < width;) {
    int end = x + 1;
    while (end < width && row[end] == row[x]) ++end;
    if (end - x >= shortest_run) {
      if (stretch_start < x) pixels(stretch_start, x - stretch_start);
      run(x, end - x);
      stretch_start = end;
    }
    x = end;
  }
  if (stretch_start < width) pixels(stretch_start, width - stretch_start);
}

RunPicture::RunPicture(int width, int height, Uint32 format) : width_(width), height_(height), format_(format) {
  row_starts_.reserve(static_cast<std::size_t>(height_) + 1);
  row_starts_.push_back(0);
}

RunPicture::RunPicture(const SDL_Surface& picture) : RunPicture(picture.w, picture.h, picture.format->format) {
  if (picture.format->BytesPerPixel != 4) throw FatalError("a picture kept as runs must have 32-bit pixels");
  // Counted first, so that each list is made once at its size: grown step by step, a help
  // page's pixels would pass through lists of twice their size.
  std::size_t span_count = 0, literal_count = 0;
  for (int y = 0; y < height_; ++y)
    walk_row(row_of(picture, y), width_, [&](int, int) { ++span_count; },
             [&](int, int length) { ++span_count, literal_count += static_cast<std::size_t>(length); });
  spans_.reserve(span_count);
  literals_.reserve(literal_count);
  for (int y = 0; y < height_; ++y) add_row(row_of(picture, y));
}

void RunPicture::add_row(const Uint32* row) {
  if (complete()) throw FatalError("a picture kept as runs got more rows than it has");
  walk_row(
      row, width_, [&](int start, int length) { spans_.push_back(Span{static_cast<std::uint32_t>(length), 1, row[start]}); },
      [&](int start, int length) {
        spans_.push_back(Span{static_cast<std::uint32_t>(length), 0, static_cast<std::uint32_t>(literals_.size())});
        literals_.insert(literals_.end(), row + start, row + start + length);
      });
  row_starts_.push_back(spans_.size());
}

bool RunPicture::complete() const { return row_starts_.size() == static_cast<std::size_t>(height_) + 1; }

bool RunPicture::smaller_than_its_pixels() const {
  const std::size_t pixel_bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
  return bytes() < pixel_bytes / 2;
}

std::optional<RunPicture> RunPicture::smaller_form(const SDL_Surface& picture) {
  if (!picture::copied_whole(picture) || picture.format->BytesPerPixel != 4) return std::nullopt;
  RunPicture runs(picture);
  if (!runs.smaller_than_its_pixels()) return std::nullopt;
  return runs;
}

RunPicture::Rows::Rows(int width, int height, Uint32 format) : runs_(width, height, format) {
  Uint32 red = 0, green = 0, blue = 0;
  int bits = 0;
  if (SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha_mask_) == SDL_FALSE || bits != 32)
    throw FatalError("a picture kept as runs must have 32-bit pixels");
}

void RunPicture::Rows::add(const Uint32* row) {
  // Runs are copied, never blended: they stand for a picture only while it is opaque.
  for (int x = 0; x < runs_.width_ && opaque_; ++x) opaque_ = (row[x] & alpha_mask_) == alpha_mask_;
  runs_.add_row(row);
}

void RunPicture::Rows::add_from(PngRows& decoder, int count) {
  row_.resize(static_cast<std::size_t>(runs_.width_));
  for (int i = 0; i < count; ++i) {
    decoder.read(reinterpret_cast<unsigned char*>(row_.data()), 0, 1);
    add(row_.data());
  }
}

std::optional<RunPicture> RunPicture::Rows::smaller_form() && {
  if (!runs_.complete()) throw FatalError("a picture kept as runs is missing rows");
  if (!opaque_ || !runs_.smaller_than_its_pixels()) return std::nullopt;
  return std::move(runs_);
}

std::size_t RunPicture::bytes() const {
  return spans_.size() * sizeof(Span) + row_starts_.size() * sizeof(std::size_t) + literals_.size() * sizeof(Uint32);
}

void RunPicture::draw(SDL_Surface& target, int x, int y) const {
  const SDL_Rect place{x, y, width_, height_};
  SDL_Rect area;
  if (!SDL_IntersectRect(&place, &target.clip_rect, &area)) return;
  // The columns of the picture drawn; in another pixel format they are put together first.
  const int from = area.x - x, to = area.x + area.w - x;
  const bool same_format = target.format->format == format_;
  std::vector<Uint32> converted(same_format ? 0 : static_cast<std::size_t>(area.w));
  for (int row = area.y; row < area.y + area.h; ++row) {
    Uint8* target_row = static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(row) * target.pitch +
                        static_cast<std::ptrdiff_t>(area.x) * target.format->BytesPerPixel;
    Uint32* out = same_format ? reinterpret_cast<Uint32*>(target_row) : converted.data();
    const auto row_index = static_cast<std::size_t>(row - y);
    int start = 0;
    for (std::size_t i = row_starts_[row_index]; i < row_starts_[row_index + 1] && start < to; ++i) {
      const Span& span = spans_[i];
      const int end = start + static_cast<int>(span.length);
      const int left = std::max(start, from), right = std::min(end, to);
      if (left < right) {
        Uint32* written = out + (left - from);
        if (span.repeated) picture::fill_pixels(written, right - left, span.value);
        else std::memcpy(written, literals_.data() + span.value + (left - start), static_cast<std::size_t>(right - left) * 4);
      }
      start = end;
    }
    if (!same_format)
      SDL_ConvertPixels(area.w, 1, format_, converted.data(), area.w * 4, target.format->format, target_row, target.pitch);
  }
}
