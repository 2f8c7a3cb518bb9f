#include "canvas.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

Rgba with_alpha(Rgba colour, int alpha) {
  colour.a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
  return colour;
}

Rgba mix(Rgba a, Rgba b, double amount) {
  const auto channel = [amount](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(amount, 0.0, 1.0)));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

void gradient(Canvas& canvas, int x, int y, int width, int height, Rgba top, Rgba bottom, int steps) {
  constexpr double dither[2][2] = {{0.0, 0.5}, {0.75, 0.25}};
  for (int row = 0; row < height; ++row) {
    const double level = row * double(steps) / height;
    for (int column = 0; column < width; ++column) {
      const int band = static_cast<int>(level + dither[row % 2][column % 2] * 0.999);
      canvas.set(x + column, y + row, mix(top, bottom, std::min(band, steps) / double(steps)));
    }
  }
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Rgba Canvas::at(int x, int y) const {
  return contains(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : transparent;
}

void Canvas::set(int x, int y, Rgba colour) {
  if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Canvas::blend(int x, int y, Rgba colour) {
  if (!contains(x, y) || colour.a == 0) return;
  Rgba& under = pixels_[static_cast<std::size_t>(y) * width_ + x];
  if (colour.a == 255 || under.a == 0) {
    under = colour;
    return;
  }
  // Straight-alpha "over".
  const double top = colour.a / 255.0;
  const double bottom = under.a / 255.0 * (1.0 - top);
  const double out = top + bottom;
  const auto channel = [&](std::uint8_t over, std::uint8_t below) {
    return static_cast<std::uint8_t>(std::lround((over * top + below * bottom) / out));
  };
  under = {channel(colour.r, under.r), channel(colour.g, under.g), channel(colour.b, under.b),
           static_cast<std::uint8_t>(std::lround(out * 255.0))};
}

void Canvas::fill_rect(int x, int y, int width, int height, Rgba colour) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) blend(column, row, colour);
}

void Canvas::fill_ellipse(double cx, double cy, double rx, double ry, Rgba colour) {
  if (rx <= 0 || ry <= 0) return;
  for (int row = static_cast<int>(std::floor(cy - ry)); row <= static_cast<int>(std::ceil(cy + ry)); ++row) {
    for (int column = static_cast<int>(std::floor(cx - rx)); column <= static_cast<int>(std::ceil(cx + rx));
         ++column) {
      const double dx = (column + 0.5 - cx) / rx;
      const double dy = (row + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) blend(column, row, colour);
    }
  }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba colour) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int step_x = x0 < x1 ? 1 : -1, step_y = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    blend(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x0 += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y0 += step_y;
    }
  }
}

void Canvas::draw(const Canvas& source, int x, int y) {
  for (int row = 0; row < source.height(); ++row)
    for (int column = 0; column < source.width(); ++column) blend(x + column, y + row, source.at(column, row));
}

void Canvas::replace(Rgba from, Rgba to) {
  std::replace(pixels_.begin(), pixels_.end(), from, to);
}

void Canvas::outline(Rgba colour) {
  const Canvas before = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (before.at(x, y).a != 0) continue;
      if (before.at(x - 1, y).a || before.at(x + 1, y).a || before.at(x, y - 1).a || before.at(x, y + 1).a)
        set(x, y, colour);
    }
  }
}

Canvas Canvas::rimmed(Rgba colour) const {
  Canvas result(width_ + 2, height_ + 2);
  result.draw(*this, 1, 1);
  result.outline(colour);
  return result;
}

Canvas Canvas::enlarged(int factor) const {
  Canvas result(width_ * factor, height_ * factor);
  for (int y = 0; y < result.height_; ++y)
    for (int x = 0; x < result.width_; ++x) result.set(x, y, at(x / factor, y / factor));
  return result;
}

Canvas Canvas::resized(int width, int height) const {
  Canvas result(width, height);
  const double step_x = double(width_) / width, step_y = double(height_) / height;
  // How much of source cell [i, i + 1) lies in [from, to).
  const auto overlap = [](int i, double from, double to) { return std::max(0.0, std::min(to, i + 1.0) - std::max(from, double(i))); };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double left = x * step_x, right = left + step_x, top = y * step_y, bottom = top + step_y;
      double weight = 0, alpha = 0, red = 0, green = 0, blue = 0;
      for (int sy = static_cast<int>(top); sy < height_ && sy < bottom; ++sy)
        for (int sx = static_cast<int>(left); sx < width_ && sx < right; ++sx) {
          const double share = overlap(sx, left, right) * overlap(sy, top, bottom);
          const Rgba pixel = at(sx, sy);
          const double opaque = share * pixel.a;
          weight += share;
          alpha += opaque;
          red += opaque * pixel.r;
          green += opaque * pixel.g;
          blue += opaque * pixel.b;
        }
      if (alpha <= 0) continue;
      const auto channel = [](double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); };
      result.set(x, y, {channel(red / alpha), channel(green / alpha), channel(blue / alpha), channel(alpha / weight)});
    }
  return result;
}

Canvas Canvas::mirrored() const {
  Canvas result(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) result.set(width_ - 1 - x, y, at(x, y));
  return result;
}

Canvas Canvas::turned_ccw(int quarter_turns) const {
  Canvas result = *this;
  for (int turn = 0; turn < ((quarter_turns % 4) + 4) % 4; ++turn) {
    Canvas turned(result.height_, result.width_);
    // Counter-clockwise: the top row becomes the left column, read bottom to top.
    for (int y = 0; y < result.height_; ++y)
      for (int x = 0; x < result.width_; ++x) turned.set(y, result.width_ - 1 - x, result.at(x, y));
    result = std::move(turned);
  }
  return result;
}

Canvas Canvas::cropped(int x, int y, int width, int height) const {
  Canvas result(width, height);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) result.set(column, row, at(x + column, y + row));
  return result;
}

Canvas canvas_from_surface(SDL_Surface& surface) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (converted == nullptr) throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
  Canvas result(converted->w, converted->h);
  SDL_LockSurface(converted);
  for (int y = 0; y < converted->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch;
    for (int x = 0; x < converted->w; ++x) result.set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return result;
}

Picture surface_from_canvas(const Canvas& canvas) {
  Picture surface = picture::blank(canvas.width(), canvas.height());
  SDL_LockSurface(surface.get());
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgba pixel = canvas.at(x, y);
      row[x] = SDL_MapRGBA(surface->format, pixel.r, pixel.g, pixel.b, pixel.a);
    }
  }
  SDL_UnlockSurface(surface.get());
  picture::settle_blending(*surface);
  return surface;
}

void save_png(const Canvas& canvas, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::vector<std::uint8_t> bytes;
  bytes.reserve(canvas.pixels().size() * 4);
  for (const Rgba& pixel : canvas.pixels()) {
    // Fully transparent pixels are stored as zero so identical pictures give identical files.
    const Rgba stored = pixel.a == 0 ? transparent : pixel;
    bytes.insert(bytes.end(), {stored.r, stored.g, stored.b, stored.a});
  }
  // Rows stored unfiltered and lightly compressed: the art's flat colours compress well
  // without a row filter, and the game decodes the full-window pictures at start-up in a third
  // of the time it needs for filtered rows.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width());
  image.height = static_cast<png_uint_32>(canvas.height());
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) == 0)
    throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
}
