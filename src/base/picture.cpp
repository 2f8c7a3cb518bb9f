#include "base/picture.hpp"

#include <SDL2_rotozoom.h>
#include <SDL_image.h>

#include <string>

#include "base/fatal_error.hpp"

namespace picture {
namespace {

Picture checked(SDL_Surface* surface, const char* what) {
  if (surface == nullptr) throw FatalError(std::string(what) + ": " + SDL_GetError());
  return Picture(surface);
}

// SDL's blit functions take non-const sources; they do not change their pixels.
SDL_Surface* mutable_source(const SDL_Surface& source) { return const_cast<SDL_Surface*>(&source); }

}  // namespace

Picture blank(int width, int height) {
  Picture result = checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixel_format),
                           "cannot create a picture");
  SDL_FillRect(result.get(), nullptr, SDL_MapRGBA(result->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_BLEND);
  return result;
}

Picture load_png(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) throw FatalError("cannot load picture " + path.string() + ": " + IMG_GetError());
  Picture raw(loaded);
  return to_display_format(*raw);
}

Picture load_png_resized(const std::filesystem::path& path, int width, int height) {
  return resized(*load_png(path), width, height);
}

Picture resized(const SDL_Surface& source, int width, int height) {
  Picture converted = to_display_format(source);
  Picture result = blank(width, height);
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
  // Same format on both sides and no blending: SDL's soft stretch, which is nearest-pixel.
  SDL_Rect target{0, 0, width, height};
  if (SDL_BlitScaled(converted.get(), nullptr, result.get(), &target) != 0)
    throw FatalError(std::string("cannot resize a picture: ") + SDL_GetError());
  return result;
}

Picture enlarged(const SDL_Surface& source, int factor) {
  return resized(source, source.w * factor, source.h * factor);
}

Picture turned_ccw(const SDL_Surface& source, int quarter_turns) {
  Picture converted = to_display_format(source);
  const int clockwise_turns = (4 - quarter_turns % 4) % 4;
  Picture result = checked(rotateSurface90Degrees(converted.get(), clockwise_turns), "cannot turn a picture");
  SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_BLEND);
  return result;
}

Picture copy_of(const SDL_Surface& source) { return to_display_format(source); }

Picture to_display_format(const SDL_Surface& source) {
  Picture result = checked(SDL_ConvertSurfaceFormat(mutable_source(source), pixel_format, 0),
                           "cannot convert a picture");
  SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_BLEND);
  return result;
}

void draw(SDL_Surface& target, const SDL_Surface& source, int x, int y) {
  SDL_Rect place{x, y, source.w, source.h};
  SDL_BlitSurface(mutable_source(source), nullptr, &target, &place);
}

void fill(SDL_Surface& target, Colour colour) {
  SDL_FillRect(&target, nullptr, SDL_MapRGBA(target.format, colour.r, colour.g, colour.b, 255));
}

SDL_Color pixel_at(const SDL_Surface& picture, int x, int y) {
  SDL_Color colour{0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) return colour;
  const auto* row = static_cast<const Uint8*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * picture.format->BytesPerPixel,
             picture.format->BytesPerPixel);
  SDL_GetRGBA(value, picture.format, &colour.r, &colour.g, &colour.b, &colour.a);
  return colour;
}

}  // namespace picture
