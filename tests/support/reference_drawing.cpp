#include "support/reference_drawing.hpp"

#include "base/picture.hpp"

namespace reference {

void draw_blended(SDL_Surface& target, const SDL_Surface& source, int x, int y) {
  // SDL keeps the blend mode in the picture; it is set for this one blit and put back.
  auto& blit_source = const_cast<SDL_Surface&>(source);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(&blit_source, &mode);
  SDL_SetSurfaceBlendMode(&blit_source, SDL_BLENDMODE_BLEND);
  SDL_Rect place{x, y, source.w, source.h};
  SDL_BlitSurface(&blit_source, nullptr, &target, &place);
  SDL_SetSurfaceBlendMode(&blit_source, mode);
}

testing::AssertionResult same_pixels(const SDL_Surface& expected, const SDL_Surface& actual) {
  if (expected.w != actual.w || expected.h != actual.h)
    return testing::AssertionFailure() << "sizes differ: " << expected.w << "x" << expected.h << " against "
                                       << actual.w << "x" << actual.h;
  const bool same_format = expected.format->format == actual.format->format;
  for (int y = 0; y < expected.h; ++y) {
    const auto row_bytes = static_cast<std::size_t>(expected.w) * expected.format->BytesPerPixel;
    if (same_format && SDL_memcmp(static_cast<const Uint8*>(expected.pixels) + static_cast<std::ptrdiff_t>(y) * expected.pitch,
                                  static_cast<const Uint8*>(actual.pixels) + static_cast<std::ptrdiff_t>(y) * actual.pitch,
                                  row_bytes) == 0)
      continue;
    for (int x = 0; x < expected.w; ++x) {
      const SDL_Color e = picture::pixel_at(expected, x, y), a = picture::pixel_at(actual, x, y);
      if (e.r != a.r || e.g != a.g || e.b != a.b || e.a != a.a)
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int{a.r} << "," << int{a.g}
                                           << "," << int{a.b} << "," << int{a.a} << " instead of " << int{e.r}
                                           << "," << int{e.g} << "," << int{e.b} << "," << int{e.a};
    }
  }
  return testing::AssertionSuccess();
}

bool shows_at(const SDL_Surface& window, const SDL_Surface& shown, int x, int y) {
  for (int row = 0; row < shown.h; ++row)
    for (int column = 0; column < shown.w; ++column) {
      const SDL_Color expected = picture::pixel_at(shown, column, row);
      const SDL_Color seen = picture::pixel_at(window, x + column, y + row);
      if (expected.a == 255 && (seen.r != expected.r || seen.g != expected.g || seen.b != expected.b)) return false;
    }
  return true;
}

}  // namespace reference
