#include "base/picture.hpp"

#include <SDL2_rotozoom.h>
#include <png.h>

#include <array>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"

namespace picture {
namespace {

Picture checked(SDL_Surface* surface, const char* what) {
  if (surface == nullptr) throw FatalError(std::string(what) + ": " + SDL_GetError());
  return Picture(surface);
}

// SDL's blit functions take non-const sources; they do not change their pixels.
SDL_Surface* mutable_source(const SDL_Surface& source) { return const_cast<SDL_Surface*>(&source); }

// A PNG starts with its 8-byte signature and then its IHDR chunk: 4 bytes of length, "IHDR",
// then the width and the height as big-endian 32-bit numbers.
constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t ihdr_type_at = 12, width_at = 16, height_at = 20, header_end = 24;

std::uint32_t big_endian_at(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

// Refuses a file that is not a PNG, or whose header asks for more pixels than its slot takes,
// before the decoder allocates them.
void check_png_header(const std::filesystem::path& path, std::string_view bytes, PictureSlot slot) {
  if (bytes.size() < header_end || !bytes.starts_with(png_signature) || bytes.substr(ihdr_type_at, 4) != "IHDR")
    throw FatalError("cannot load picture " + path.string() + ": it is not a PNG picture");
  const std::uint32_t width = big_endian_at(bytes, width_at), height = big_endian_at(bytes, height_at);
  if (width > static_cast<std::uint32_t>(slot.width) || height > static_cast<std::uint32_t>(slot.height))
    throw FatalError("cannot load picture " + path.string() + ": it is " + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels, more than the " + std::to_string(slot.width) + " x " +
                     std::to_string(slot.height) + " of " + slot.name);
}

}  // namespace

Picture blank(int width, int height) {
  Picture result = checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixel_format),
                           "cannot create a picture");
  SDL_FillRect(result.get(), nullptr, SDL_MapRGBA(result->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_BLEND);
  return result;
}

Picture load_png(const std::filesystem::path& path, PictureSlot slot) {
  const std::string bytes = file_reader::read_file(path, largest_picture_file, "a picture");
  check_png_header(path, bytes, slot);
  const auto undecodable = [&](const png_image& image) {
    return FatalError("cannot load picture " + path.string() + ": " + image.message);
  };
  // libpng decodes straight into the display's pixel format, so the picture is never converted
  // afterwards: a second pass over every pixel of the help pages saved at start-up.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) throw undecodable(image);
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;  // ARGB8888's bytes
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32, pixel_format);
  if (surface == nullptr) {
    png_image_free(&image);
    throw FatalError("cannot load picture " + path.string() + ": " + SDL_GetError());
  }
  Picture result(surface);
  // The row stride counts samples, one byte each here.
  if (png_image_finish_read(&image, nullptr, result->pixels, result->pitch, nullptr) == 0) throw undecodable(image);
  settle_blending(*result);
  return result;
}

Picture load_png_resized(const std::filesystem::path& path, PictureSlot slot, int width, int height) {
  Picture loaded = load_png(path, slot);
  if (loaded->w == width && loaded->h == height) return loaded;
  return resized(*loaded, width, height);
}

Picture resized(const SDL_Surface& source, int width, int height) {
  Picture converted = to_display_format(source);
  // Nearest-pixel resizing to the same size is the identity.
  if (converted->w == width && converted->h == height) return converted;
  Picture result = blank(width, height);
  SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
  // Same format on both sides and no blending: SDL's soft stretch, which is nearest-pixel.
  SDL_Rect target{0, 0, width, height};
  if (SDL_BlitScaled(converted.get(), nullptr, result.get(), &target) != 0)
    throw FatalError(std::string("cannot resize a picture: ") + SDL_GetError());
  settle_blending(*result);
  return result;
}

Picture enlarged(const SDL_Surface& source, int factor) {
  return resized(source, source.w * factor, source.h * factor);
}

Picture turned_ccw(const SDL_Surface& source, int quarter_turns) {
  Picture converted = to_display_format(source);
  const int clockwise_turns = (4 - quarter_turns % 4) % 4;
  Picture result = checked(rotateSurface90Degrees(converted.get(), clockwise_turns), "cannot turn a picture");
  settle_blending(*result);
  return result;
}

Picture copy_of(const SDL_Surface& source) { return to_display_format(source); }

Picture to_display_format(const SDL_Surface& source) {
  Picture result = checked(SDL_ConvertSurfaceFormat(mutable_source(source), pixel_format, 0),
                           "cannot convert a picture");
  settle_blending(*result);
  return result;
}

void ensure_display_format(Picture& picture) {
  if (picture->format->format != pixel_format) picture = to_display_format(*picture);
}

bool is_opaque(const SDL_Surface& picture) {
  const SDL_PixelFormat& format = *picture.format;
  if (format.BytesPerPixel != 4) return false;
  if (format.Amask == 0) return true;
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch;
    // All of a row's pixels ANDed together keep the alpha bits only when every pixel has them
    // (a loop the compiler runs many pixels at a time).
    Uint32 common = format.Amask;
    for (int x = 0; x < picture.w; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
      common &= pixel;
    }
    if (common != format.Amask) return false;
  }
  return true;
}

void settle_blending(SDL_Surface& picture) {
  SDL_SetSurfaceBlendMode(&picture, is_opaque(picture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void draw(SDL_Surface& target, const SDL_Surface& source, int x, int y) {
  SDL_Rect place{x, y, source.w, source.h};
  SDL_BlitSurface(mutable_source(source), nullptr, &target, &place);
}

bool copied_whole(const SDL_Surface& picture) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(mutable_source(picture), &mode);
  return mode == SDL_BLENDMODE_NONE;
}

void draw_row(SDL_Surface& target, std::span<const SDL_Surface* const> pictures, int x, int y, int spacing) {
  const bool apart = std::ranges::all_of(pictures, [&](const SDL_Surface* p) { return p->w <= spacing; });
  const auto copied_by_rows = [&](const SDL_Surface& p) {
    return apart && copied_whole(p) && p.format->format == target.format->format && p.format->BytesPerPixel == 4;
  };
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (!copied_by_rows(*pictures[i])) draw(target, *pictures[i], x + static_cast<int>(i) * spacing, y);

  // The opaque ones: each row of the target, left to right, a copy of each picture's row.
  const SDL_Rect& clip = target.clip_rect;
  int tallest = 0;
  for (const SDL_Surface* p : pictures) tallest = std::max(tallest, p->h);
  const int first_row = std::max(y, clip.y), end_row = std::min(y + tallest, clip.y + clip.h);
  for (int row = first_row; row < end_row; ++row) {
    auto* target_row = static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(row) * target.pitch;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const SDL_Surface& p = *pictures[i];
      if (row - y >= p.h || !copied_by_rows(p)) continue;
      const int left = x + static_cast<int>(i) * spacing;
      const int from = std::max(left, clip.x), to = std::min(left + p.w, clip.x + clip.w);
      if (from >= to) continue;
      const auto* source_row = static_cast<const Uint8*>(p.pixels) + static_cast<std::ptrdiff_t>(row - y) * p.pitch;
      std::copy_n(source_row + static_cast<std::ptrdiff_t>(from - left) * 4, static_cast<std::size_t>(to - from) * 4,
                  target_row + static_cast<std::ptrdiff_t>(from) * 4);
    }
  }
}

void stretch(SDL_Surface& target, const SDL_Rect& place, const SDL_Surface& source) {
  const bool inside = place.x >= 0 && place.y >= 0 && place.w > 0 && place.h > 0 && place.x + place.w <= target.w &&
                      place.y + place.h <= target.h;
  if (!inside || source.format->format != target.format->format || source.format->BytesPerPixel != 4 ||
      source.w <= 0 || source.h <= 0) {
    SDL_Rect clipped = place;
    SDL_BlitScaled(mutable_source(source), nullptr, &target, &clipped);
    return;
  }
  // Each target pixel takes the source pixel under its centre, in 16.16 fixed point as SDL's
  // own stretch does; the columns are worked out once, and a target row that takes the same
  // source row as the one above it is a copy of it.
  const auto sources = [](int source_length, int target_length) {
    const auto step = static_cast<std::uint32_t>((static_cast<std::uint64_t>(source_length) << 16) / static_cast<std::uint64_t>(target_length));
    std::vector<int> taken(static_cast<std::size_t>(target_length));
    std::uint32_t position = step / 2;
    for (int& index : taken) {
      index = std::min(static_cast<int>(position >> 16), source_length - 1);
      position += step;
    }
    return taken;
  };
  const std::vector<int> columns = sources(source.w, place.w), rows = sources(source.h, place.h);
  const std::size_t row_bytes = static_cast<std::size_t>(place.w) * 4;
  for (int y = 0; y < place.h; ++y) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(place.y + y) * target.pitch) + place.x;
    if (y > 0 && rows[static_cast<std::size_t>(y)] == rows[static_cast<std::size_t>(y) - 1]) {
      std::memcpy(out, reinterpret_cast<const Uint8*>(out) - target.pitch, row_bytes);
      continue;
    }
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + static_cast<std::ptrdiff_t>(rows[static_cast<std::size_t>(y)]) * source.pitch);
    if (place.w == source.w) std::memcpy(out, in, row_bytes);
    else
      for (int x = 0; x < place.w; ++x) out[x] = in[columns[static_cast<std::size_t>(x)]];
  }
}

namespace {

// Fills rect, clipped to the target's clip rectangle, row by row: faster than SDL's fill for
// the 32-bit frame.
void fill_rect(SDL_Surface& target, const SDL_Rect& rect, Colour colour) {
  const Uint32 value = SDL_MapRGBA(target.format, colour.r, colour.g, colour.b, 255);
  SDL_Rect area;
  if (!SDL_IntersectRect(&rect, &target.clip_rect, &area)) return;
  if (target.format->BytesPerPixel != 4) {
    SDL_FillRect(&target, &area, value);
    return;
  }
  for (int row = area.y; row < area.y + area.h; ++row) {
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(row) * target.pitch);
    std::fill_n(pixels + area.x, area.w, value);
  }
}

}  // namespace

void fill(SDL_Surface& target, Colour colour) { fill_rect(target, SDL_Rect{0, 0, target.w, target.h}, colour); }

void fill_around(SDL_Surface& target, const SDL_Rect& hole, Colour colour) {
  if (hole.w <= 0 || hole.h <= 0) {
    fill(target, colour);
    return;
  }
  // Above and below the hole across the whole width, then left and right of it.
  fill_rect(target, SDL_Rect{0, 0, target.w, hole.y}, colour);
  fill_rect(target, SDL_Rect{0, hole.y + hole.h, target.w, target.h - hole.y - hole.h}, colour);
  fill_rect(target, SDL_Rect{0, hole.y, hole.x, hole.h}, colour);
  fill_rect(target, SDL_Rect{hole.x + hole.w, hole.y, target.w - hole.x - hole.w, hole.h}, colour);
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
