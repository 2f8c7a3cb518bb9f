// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/picture.hpp"

#include <SDL2_rotozoom.h>
#include <png.h>

#include <array>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"
#include "base/png_rows.hpp"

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

Picture unwritten(int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
  if (bytes == 0) return blank(width, height);
  void* pixels = SDL_malloc(bytes);
  if (pixels == nullptr) throw FatalError("cannot create a picture: out of memory");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, pixel_format);
  if (surface == nullptr) {
    SDL_free(pixels);
    throw FatalError(std::string("cannot create a picture: ") + SDL_GetError());
  }
  // The pixels become the picture's own, freed with it as SDL frees the pixels it allocates.
  surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  return Picture(surface);
}

Picture blank(int width, int height) {
  Picture result = checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixel_format),
                           "cannot create a picture");
  SDL_FillRect(result.get(), nullptr, SDL_MapRGBA(result->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(result.get(), SDL_BLENDMODE_BLEND);
  return result;
}

std::string read_png(const std::filesystem::path& path, PictureSlot slot) {
  std::string bytes = file_reader::read_file(path, largest_picture_file, "a picture");
  check_png_header(path, bytes, slot);
  return bytes;
}

Picture load_png(const std::filesystem::path& path, PictureSlot slot) { return decode_png(path, read_png(path, slot)); }

Picture decode_png(const std::filesystem::path& path, std::string_view bytes) {
  const auto made = [&](int width, int height) {
    try {
      return unwritten(width, height);
    } catch (const FatalError& error) {
      throw FatalError("cannot load picture " + path.string() + ": " + error.what());
    }
  };
  // The game's own pictures (8-bit RGBA in sRGB) decode row by row straight into the display's
  // pixel format, so the picture is never converted afterwards.
  PngRows rows(path, bytes);
  if (rows.plain()) {
    Picture result = made(rows.width(), rows.height());
    rows.read(static_cast<unsigned char*>(result->pixels), result->pitch, rows.rows_left());
    rows.finish();
    settle_blending(*result);
    return result;
  }
  // Any other layout (a palette, grey, 16 bits, another gamma) through libpng's conversions to
  // sRGB.
  const auto undecodable = [&](const png_image& image) {
    return FatalError("cannot load picture " + path.string() + ": " + image.message);
  };
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) throw undecodable(image);
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;  // ARGB8888's bytes
  Picture result;
  try {
    result = made(static_cast<int>(image.width), static_cast<int>(image.height));
  } catch (const FatalError&) {
    png_image_free(&image);
    throw;
  }
  // The row stride counts samples, one byte each here.
  if (png_image_finish_read(&image, nullptr, result->pixels, result->pitch, nullptr) == 0) throw undecodable(image);
  settle_blending(*result);
  return result;
}

Picture load_png_resized(const std::filesystem::path& path, PictureSlot slot, int width, int height) {
  return fitted(load_png(path, slot), width, height);
}

Picture fitted(Picture picture, int width, int height) {
  if (picture->w == width && picture->h == height && picture->format->format == pixel_format) return picture;
  return resized(*picture, width, height);
}

Picture resized(const SDL_Surface& source, int width, int height) {
  if (source.format->format != pixel_format) return resized(*to_display_format(source), width, height);
  // Nearest-pixel resizing to the same size is the identity.
  if (source.w == width && source.h == height) return copy_of(source);
  if (width <= 0 || height <= 0) return blank(width, height);
  Picture result = unwritten(width, height);
  stretch(*result, SDL_Rect{0, 0, width, height}, source);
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

namespace {

// One source pixel over one target pixel, as SDL's blend of 32-bit pictures works it out on
// this platform (its MMX blitter): each colour byte s * a / 256 + t * (255 - a) / 256, both
// rounded down; the alpha byte takes 255 for a. A transparent source pixel leaves the target
// as it is and an opaque one replaces it.
Uint32 blended(Uint32 source, Uint32 target) {
  const Uint32 alpha = source >> 24;
  if (alpha == 0) return target;
  if (alpha == 255) return source;
  Uint32 result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const Uint32 factor = shift == 24 ? 255 : alpha;
    const Uint32 value = ((source >> shift & 0xFF) * factor >> 8) + ((target >> shift & 0xFF) * (255 - alpha) >> 8);
    result |= value << shift;
  }
  return result;
}

// A row of source pixels blended over a row of the target, four at a time where the
// processor allows: four transparent pixels are passed over, four opaque ones copied, and
// only a group with some pixel in between is blended.
void blend_row(const Uint32* in, Uint32* out, int count) {
  int x = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  const __m128i alpha_lane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i all_255 = _mm_set1_epi16(255);
  for (; x + 4 <= count; x += 4) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i alpha = _mm_srli_epi32(source, 24);
    const __m128i transparent = _mm_cmpeq_epi32(alpha, zero);
    const __m128i whole = _mm_cmpeq_epi32(alpha, opaque);
    const int transparent_mask = _mm_movemask_ps(_mm_castsi128_ps(transparent));
    if (transparent_mask == 0xF) continue;
    if (_mm_movemask_ps(_mm_castsi128_ps(whole)) == 0xF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), source);
      continue;
    }
    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    // The alpha in every 16-bit lane of its pixel, 255 in the alpha lane itself.
    const __m128i alpha_words = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i factor_low = _mm_or_si128(_mm_unpacklo_epi32(alpha_words, alpha_words), alpha_lane);
    const __m128i factor_high = _mm_or_si128(_mm_unpackhi_epi32(alpha_words, alpha_words), alpha_lane);
    const __m128i rest_low = _mm_xor_si128(_mm_unpacklo_epi32(alpha_words, alpha_words), all_255);
    const __m128i rest_high = _mm_xor_si128(_mm_unpackhi_epi32(alpha_words, alpha_words), all_255);
    const auto mix = [&](__m128i source_words, __m128i target_words, __m128i factor, __m128i rest) {
      return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source_words, factor), 8),
                           _mm_srli_epi16(_mm_mullo_epi16(target_words, rest), 8));
    };
    const __m128i low = mix(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero), factor_low, rest_low);
    const __m128i high = mix(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero), factor_high, rest_high);
    __m128i result = _mm_packus_epi16(low, high);
    result = _mm_or_si128(_mm_and_si128(whole, source), _mm_andnot_si128(whole, result));
    result = _mm_or_si128(_mm_and_si128(transparent, target), _mm_andnot_si128(transparent, result));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), result);
  }
#endif
  for (; x < count; ++x) out[x] = blended(in[x], out[x]);
}

// Whether draw can work on the pixels itself: both pictures in the one pixel format, copied or
// blended by alpha alone (no colour key, no colour or alpha modulation).
bool drawn_by_hand(const SDL_Surface& target, const SDL_Surface& source, SDL_BlendMode mode) {
  if (target.format->format != pixel_format || source.format->format != pixel_format) return false;
  if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND) return false;
  Uint8 alpha_mod = 255, red_mod = 255, green_mod = 255, blue_mod = 255;
  SDL_Surface* blit_source = mutable_source(source);
  SDL_GetSurfaceAlphaMod(blit_source, &alpha_mod);
  SDL_GetSurfaceColorMod(blit_source, &red_mod, &green_mod, &blue_mod);
  return alpha_mod == 255 && red_mod == 255 && green_mod == 255 && blue_mod == 255 && SDL_HasColorKey(blit_source) == SDL_FALSE;
}

}  // namespace

void draw(SDL_Surface& target, const SDL_Surface& source, int x, int y) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(mutable_source(source), &mode);
  if (!drawn_by_hand(target, source, mode)) {
    SDL_Rect place{x, y, source.w, source.h};
    SDL_BlitSurface(mutable_source(source), nullptr, &target, &place);
    return;
  }
  const SDL_Rect place{x, y, source.w, source.h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&place, &target.clip_rect, &area)) return;
  // Row by row, in the cache: SDL copies a large opaque picture past the cache, which the frame
  // then has to be read back through.
  for (int row = area.y; row < area.y + area.h; ++row) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + static_cast<std::ptrdiff_t>(row - y) * source.pitch) + (area.x - x);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(row) * target.pitch) + area.x;
    if (mode == SDL_BLENDMODE_NONE) std::memcpy(out, in, static_cast<std::size_t>(area.w) * 4);
    else blend_row(in, out, area.w);
  }
}

bool copied_whole(const SDL_Surface& picture) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(mutable_source(picture), &mode);
  return mode == SDL_BLENDMODE_NONE;
}

std::vector<std::optional<Uint32>> flat_rows(const SDL_Surface& picture) {
  std::vector<std::optional<Uint32>> values(static_cast<std::size_t>(std::max(0, picture.h)));
  if (!copied_whole(picture) || picture.format->BytesPerPixel != 4) return values;
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch);
    if (picture.w > 0 && std::all_of(row, row + picture.w, [first = row[0]](Uint32 pixel) { return pixel == first; }))
      values[static_cast<std::size_t>(y)] = row[0];
  }
  return values;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target_clones("avx512f", "avx2", "default")]]
#endif
void fill_pixels(Uint32* out, int count, Uint32 value) {
  for (int i = 0; i < count; ++i) out[i] = value;
}

namespace {

// An opaque picture of a row as draw_row writes it row by row, clipped once: the target's
// columns from and to, and where the picture's column for `from` starts in its first row.
struct Strip {
  int from, to, height;
  const Uint8* pixels;
  int pitch;
  std::span<const std::optional<Uint32>> flat_rows;
};

}  // namespace

void draw_row(SDL_Surface& target, std::span<const RowPiece> pieces, int y) {
  bool apart = true;
  for (std::size_t i = 1; i < pieces.size() && apart; ++i) apart = pieces[i - 1].x + pieces[i - 1].picture->w <= pieces[i].x;
  const SDL_Rect& clip = target.clip_rect;
  std::vector<Strip> strips;
  strips.reserve(pieces.size());
  int tallest = 0;
  for (const RowPiece& piece : pieces) {
    const SDL_Surface& p = *piece.picture;
    if (!apart || !copied_whole(p) || p.format->format != target.format->format || p.format->BytesPerPixel != 4) {
      draw(target, p, piece.x, y);
      continue;
    }
    const int from = std::max(piece.x, clip.x), to = std::min(piece.x + p.w, clip.x + clip.w);
    if (from >= to) continue;
    strips.push_back(Strip{from, to, p.h, static_cast<const Uint8*>(p.pixels) + static_cast<std::ptrdiff_t>(from - piece.x) * 4,
                           p.pitch, piece.flat_rows});
    tallest = std::max(tallest, p.h);
  }

  // The opaque ones: each row of the target, left to right, a copy of each picture's row or,
  // for a flat row, a run of its value that the flat rows right after it lengthen.
  const int first_row = std::max(y, clip.y), end_row = std::min(y + tallest, clip.y + clip.h);
  for (int row = first_row; row < end_row; ++row) {
    auto* target_row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(row) * target.pitch);
    const auto source_row = static_cast<std::size_t>(row - y);
    int run_from = 0, run_to = 0;
    Uint32 run_value = 0;
    const auto end_run = [&] {
      if (run_from < run_to) fill_pixels(target_row + run_from, run_to - run_from, run_value);
    };
    for (const Strip& strip : strips) {
      if (row - y >= strip.height) continue;
      const std::optional<Uint32> flat = source_row < strip.flat_rows.size() ? strip.flat_rows[source_row] : std::nullopt;
      if (flat) {
        if (run_to != strip.from || run_value != *flat) {
          end_run();
          run_from = strip.from, run_value = *flat;
        }
        run_to = strip.to;
        continue;
      }
      end_run();
      run_from = run_to = strip.to;
      std::memcpy(target_row + strip.from, strip.pixels + static_cast<std::ptrdiff_t>(source_row) * strip.pitch,
                  static_cast<std::size_t>(strip.to - strip.from) * 4);
    }
    end_run();
  }
}

namespace {

// Each of target_length pixels takes the source pixel under its centre, in 16.16 fixed point
// as SDL's own stretch does.
std::vector<int> nearest_sources(int source_length, int target_length) {
  const auto step = static_cast<std::uint32_t>((static_cast<std::uint64_t>(source_length) << 16) / static_cast<std::uint64_t>(target_length));
  std::vector<int> taken(static_cast<std::size_t>(target_length));
  std::uint32_t position = step / 2;
  for (int& index : taken) {
    index = std::min(static_cast<int>(position >> 16), source_length - 1);
    position += step;
  }
  return taken;
}

// How one row of the source becomes a row of the target, worked out once per stretch from
// the columns each target pixel takes.
class RowWidening {
 public:
  explicit RowWidening(std::vector<int> columns) : columns_(std::move(columns)) {
    const int width = static_cast<int>(columns_.size());
    // 1600 -> 1920, full HD: every five source pixels give six, the third one twice.
    constexpr std::array<int, 6> five_to_six{0, 1, 2, 2, 3, 4};
    five_to_six_ = width % 12 == 0;
    for (int x = 0; x < width && five_to_six_; ++x)
      five_to_six_ = columns_[static_cast<std::size_t>(x)] == x / 6 * 5 + five_to_six[static_cast<std::size_t>(x % 6)];
    // A picture shown at a whole multiple of its size (the 400 x 225 pictures at 1600 x 900):
    // each pixel written that many times over.
    const int taken = columns_.back() + 1;
    factor_ = width % taken == 0 ? width / taken : 0;
    for (int x = 0; x < width && factor_ > 1; ++x)
      if (columns_[static_cast<std::size_t>(x)] != x / factor_) factor_ = 0;
    // Runs of target pixels that take neighbouring source pixels are copied whole: long in a
    // window shrunk a little, where a pixel is left out only every few dozen.
    for (int x = 0; x < width;) {
      const int start = x;
      while (++x < width && columns_[static_cast<std::size_t>(x)] == columns_[static_cast<std::size_t>(x) - 1] + 1) {}
      runs_.push_back(Run{start, x - start});
    }
    constexpr int shortest_average_run = 8;
    copy_runs_ = static_cast<int>(runs_.size()) * shortest_average_run <= width;
  }

  void widen(const Uint32* in, Uint32* out) const {
    if (five_to_six_) {
      widen_five_to_six(in, out, static_cast<int>(columns_.size()) / 12);
    } else if (factor_ > 1) {
      widen_by(in, out, static_cast<int>(columns_.size()) / factor_, factor_);
    } else if (copy_runs_) {
      for (const Run& run : runs_)
        std::memcpy(out + run.start, in + columns_[static_cast<std::size_t>(run.start)], static_cast<std::size_t>(run.length) * 4);
    } else {
      for (std::size_t x = 0; x < columns_.size(); ++x) out[x] = in[columns_[x]];
    }
  }

 private:
  struct Run {
    int start, length;
  };

  // Twelve pixels from ten, as three whole groups of four: the first four with the third
  // again; the fourth to the seventh as they are; the seventh again, then the eighth to tenth.
  static void widen_five_to_six(const Uint32* in, Uint32* out, int pairs) {
#ifdef __SSE2__
    for (int pair = 0; pair < pairs; ++pair, in += 10, out += 12) {
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
      const __m128i middle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3));
      const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 6));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi32(first, _MM_SHUFFLE(2, 2, 1, 0)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), middle);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_shuffle_epi32(last, _MM_SHUFFLE(3, 2, 1, 1)));
    }
#else
    for (int block = 0; block < 2 * pairs; ++block, in += 5, out += 6) {
      out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = in[2], out[4] = in[3], out[5] = in[4];
    }
#endif
  }

  static void widen_by(const Uint32* in, Uint32* out, int count, int factor) {
#ifdef __SSE2__
    if (factor == 4) {
      for (int x = 0; x < count; ++x, out += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_set1_epi32(static_cast<int>(in[x])));
      return;
    }
#endif
    for (int x = 0; x < count; ++x, out += factor) std::fill_n(out, factor, in[x]);
  }

  std::vector<int> columns_;
  std::vector<Run> runs_;
  int factor_ = 0;  // the whole multiple, or 0
  bool five_to_six_ = false;
  bool copy_runs_ = false;
};

}  // namespace

void stretch(SDL_Surface& target, const SDL_Rect& place, const SDL_Surface& source) {
  const bool inside = place.x >= 0 && place.y >= 0 && place.w > 0 && place.h > 0 && place.x + place.w <= target.w &&
                      place.y + place.h <= target.h;
  if (!inside || source.format->format != target.format->format || source.format->BytesPerPixel != 4 ||
      source.w <= 0 || source.h <= 0) {
    SDL_Rect clipped = place;
    SDL_BlitScaled(mutable_source(source), nullptr, &target, &clipped);
    return;
  }
  // A target row that takes the same source row as the one above it is a copy of it.
  const RowWidening widening(nearest_sources(source.w, place.w));
  const std::vector<int> rows = nearest_sources(source.h, place.h);
  const std::size_t row_bytes = static_cast<std::size_t>(place.w) * 4;
  for (int y = 0; y < place.h; ++y) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(place.y + y) * target.pitch) + place.x;
    if (y > 0 && rows[static_cast<std::size_t>(y)] == rows[static_cast<std::size_t>(y) - 1]) {
      std::memcpy(out, reinterpret_cast<const Uint8*>(out) - target.pitch, row_bytes);
      continue;
    }
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + static_cast<std::ptrdiff_t>(rows[static_cast<std::size_t>(y)]) * source.pitch);
    widening.widen(in, out);
  }
}

// Row by row: faster than SDL's fill for the 32-bit frame.
void fill(SDL_Surface& target, const SDL_Rect& rect, Colour colour) {
  const Uint32 value = SDL_MapRGBA(target.format, colour.r, colour.g, colour.b, 255);
  SDL_Rect area;
  if (!SDL_IntersectRect(&rect, &target.clip_rect, &area)) return;
  if (target.format->BytesPerPixel != 4) {
    SDL_FillRect(&target, &area, value);
    return;
  }
  for (int row = area.y; row < area.y + area.h; ++row) {
    auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(row) * target.pitch);
    fill_pixels(pixels + area.x, area.w, value);
  }
}

void fill(SDL_Surface& target, Colour colour) { fill(target, SDL_Rect{0, 0, target.w, target.h}, colour); }

void fill_around(SDL_Surface& target, const SDL_Rect& hole, Colour colour) {
  if (hole.w <= 0 || hole.h <= 0) {
    fill(target, colour);
    return;
  }
  // Above and below the hole across the whole width, then left and right of it.
  fill(target, SDL_Rect{0, 0, target.w, hole.y}, colour);
  fill(target, SDL_Rect{0, hole.y + hole.h, target.w, target.h - hole.y - hole.h}, colour);
  fill(target, SDL_Rect{0, hole.y, hole.x, hole.h}, colour);
  fill(target, SDL_Rect{hole.x + hole.w, hole.y, target.w - hole.x - hole.w, hole.h}, colour);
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
