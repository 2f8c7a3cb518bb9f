// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An opaque picture kept as runs: each row a list of spans, each either one colour repeated or
// pixels as they are. A picture of large flat areas (the crash screen's) takes a small part of
// the memory of its pixels, and drawing a run is a fill, which reads nothing.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/png_rows.hpp"

class RunPicture {
 public:
  // The pixels of a 32-bit picture; its alpha is kept as it is, never blended.
  explicit RunPicture(const SDL_Surface& picture);

  // Made a row at a time, top to bottom, from rows of 32-bit pixels: a picture decoded
  // straight into runs, its pixels never held whole.
  class Rows;

  // The picture as runs when it is drawn by copying (opaque) and they take less than half the
  // memory of its pixels; else none.
  static std::optional<RunPicture> smaller_form(const SDL_Surface& picture);

  int width() const { return width_; }
  int height() const { return height_; }
  // The memory the runs take.
  std::size_t bytes() const;

  // Copied onto target with its top-left corner at (x, y), clipped to the target's clip
  // rectangle: the same pixels as copying the picture it was made from.
  void draw(SDL_Surface& target, int x, int y) const;

 private:
  RunPicture(int width, int height, Uint32 format);
  void add_row(const Uint32* row);
  bool complete() const;  // every row is in
  bool smaller_than_its_pixels() const;

  // A run of `length` pixels of one colour (`value`), or `length` pixels as they are, taken
  // from the literals from index `value`.
  struct Span {
    std::uint32_t length : 31;
    std::uint32_t repeated : 1;
    std::uint32_t value;
  };
  int width_;
  int height_;
  Uint32 format_;
  std::vector<Span> spans_;
  std::vector<std::size_t> row_starts_;  // the first span of each row made, and the end of the last
  std::vector<Uint32> literals_;
};

class RunPicture::Rows {
 public:
  Rows(int width, int height, Uint32 format);
  void add(const Uint32* row);
  // The decoder's next count rows (at most what it has left), added in turn.
  void add_from(PngRows& decoder, int count);
  // Every pixel so far has full alpha.
  bool opaque() const { return opaque_; }
  // The runs, once every row is in; worth keeping as smaller_form would keep them.
  std::optional<RunPicture> smaller_form() &&;

 private:
  RunPicture runs_;
  std::vector<Uint32> row_;  // where each decoded row lands before it is added
  Uint32 alpha_mask_ = 0;
  bool opaque_ = true;
};
