#pragma once
// A plain RGBA pixel buffer that every generated picture is drawn on: pixel-exact drawing,
// straight-alpha blending, nearest-pixel enlarging, and PNG writing through libpng.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/picture.hpp"

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline constexpr Rgba transparent{0, 0, 0, 0};

// The same colour at another opacity (0 to 255).
Rgba with_alpha(Rgba colour, int alpha);
// A blend of two colours: amount 0 gives a, 1 gives b.
Rgba mix(Rgba a, Rgba b, double amount);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgba fill = transparent);

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgba at(int x, int y) const;
  // Both clip silently, so shapes may run over the edges.
  void set(int x, int y, Rgba colour);
  void blend(int x, int y, Rgba colour);

  void fill_rect(int x, int y, int width, int height, Rgba colour);
  // Pixels whose centres lie inside the ellipse.
  void fill_ellipse(double cx, double cy, double rx, double ry, Rgba colour);
  void line(int x0, int y0, int x1, int y1, Rgba colour);
  // Draws another canvas with its top-left corner at (x, y), blended by its alpha.
  void draw(const Canvas& source, int x, int y);
  // Replaces colour `from` by `to` everywhere (for recolouring shared shapes).
  void replace(Rgba from, Rgba to);
  // Paints `colour` on every transparent pixel that touches an opaque one side-on.
  void outline(Rgba colour);
  // A copy one pixel larger on every side, outlined in `colour`, so a shape that reaches the
  // edge is ringed all round.
  Canvas rimmed(Rgba colour) const;

  Canvas enlarged(int factor) const;
  // Each new pixel the average of the old ones it covers, weighted by how much of each it
  // covers and by their opacity: whole-number enlargements stay as crisp as enlarged(), other
  // sizes soften only where a source pixel is split.
  Canvas resized(int width, int height) const;
  Canvas mirrored() const;
  // A quarter turn counter-clockwise, quarter_turns times.
  Canvas turned_ccw(int quarter_turns) const;
  Canvas cropped(int x, int y, int width, int height) const;

  const std::vector<Rgba>& pixels() const { return pixels_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

// A vertical blend from `top` to `bottom` over a rectangle of the canvas, dithered in a 2 x 2
// pattern so its `steps` bands stay crisp.
void gradient(Canvas& canvas, int x, int y, int width, int height, Rgba top, Rgba bottom, int steps = 6);

// A copy of an SDL surface (any format) as a canvas, e.g. text rendered by SDL2_ttf.
Canvas canvas_from_surface(SDL_Surface& surface);

// The canvas as an SDL surface in the game's own picture format, for drawing with the game's code.
Picture surface_from_canvas(const Canvas& canvas);

// Writes the canvas as an RGBA PNG, creating the folder. Throws std::runtime_error on failure.
void save_png(const Canvas& canvas, const std::filesystem::path& path);
