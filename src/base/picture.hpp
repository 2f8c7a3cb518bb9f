// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures are RGBA SDL surfaces in one pixel format (ARGB8888), the same as the frame the
// scenes draw into, so no blit converts. Every blit blends by the source's alpha; a picture
// found fully opaque when it is made is copied instead, which gives the same pixels on an
// opaque target (the frame, a cell's picture) for a fraction of the cost.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Colour {
  Uint8 r = 0, g = 0, b = 0;
};

namespace picture {

inline constexpr Uint32 pixel_format = SDL_PIXELFORMAT_ARGB8888;

// A fully transparent picture.
Picture blank(int width, int height);
// A picture whose pixels are left as allocated, for one written whole at once (decoded,
// resized): SDL clears every picture it makes, a pass over fresh memory for nothing.
Picture unwritten(int width, int height);

// The game's own pictures are a few hundred KiB; a file beyond this is refused before it is read.
inline constexpr std::size_t largest_picture_file = 16 * 1024 * 1024;

// Where a picture is used, and the most pixels a file for it may declare: what its screen shows
// at most, so a picture larger than that would only be shrunk. A file declaring more is refused
// from its header, before it is decoded.
struct PictureSlot {
  const char* name;
  int width;
  int height;
};
inline constexpr PictureSlot icon_slot{"the window icon", 512, 512};
inline constexpr PictureSlot screen_slot{"a full-screen picture", 1600, 900};
inline constexpr PictureSlot menu_button_slot{"a menu button", 384, 192};  // 320 x 160, grown by 1.2
inline constexpr PictureSlot close_button_slot{"the help's close button", 64, 64};  // shown 2.5 times as wide
inline constexpr PictureSlot logo_slot{"the studio logo", 200, 200};
inline constexpr PictureSlot cell_slot{"a cell's picture", 128, 128};  // tiles, blocks, both characters
inline constexpr PictureSlot badge_slot{"a mode badge", 128, 32};       // shown three times as large

// Loads a PNG for its slot. A missing, unreadable, undecodable file, or one larger than its
// slot takes, throws FatalError naming the path.
Picture load_png(const std::filesystem::path& path, PictureSlot slot);

// A PNG file's bytes, read and its header checked for its slot as load_png does; and the
// picture those bytes decode to (path names the file in the message).
std::string read_png(const std::filesystem::path& path, PictureSlot slot);
Picture decode_png(const std::filesystem::path& path, std::string_view bytes);

// Loads a PNG for its slot and resizes it, nearest pixel, to width x height.
Picture load_png_resized(const std::filesystem::path& path, PictureSlot slot, int width, int height);

// Nearest-pixel resizes: every target pixel takes the nearest source pixel, alpha included.
Picture resized(const SDL_Surface& source, int width, int height);
// The picture itself when it has the size and the display's format already, else resized.
Picture fitted(Picture picture, int width, int height);
Picture enlarged(const SDL_Surface& source, int factor);

// A picture turned counter-clockwise by quarter_turns x 90 degrees: one turn brings the top
// side to the left.
Picture turned_ccw(const SDL_Surface& source, int quarter_turns);

Picture copy_of(const SDL_Surface& source);

// The display's pixel format with alpha (what the frame uses).
Picture to_display_format(const SDL_Surface& source);
// Converts the picture unless it is in the display's format already.
void ensure_display_format(Picture& picture);

// Whether every pixel is fully opaque, tested pixel by pixel.
bool is_opaque(const SDL_Surface& picture);
// Whether the picture is drawn by copying (it was found opaque), so that it hides whatever
// lies below it.
bool copied_whole(const SDL_Surface& picture);
// Copied when fully opaque, blended otherwise. Every picture made here is settled; a picture
// drawn onto afterwards (a cell being composed) is settled again once it is finished.
void settle_blending(SDL_Surface& picture);

// Draws source onto target with its top-left corner at (x, y), blended by source alpha;
// whatever falls outside target is clipped.
void draw(SDL_Surface& target, const SDL_Surface& source, int x, int y);

// Each row's one pixel value, in the picture's own format, where all of that row's pixels are
// alike (the sky above a tuft of grass); none for the other rows, and for every row of a
// picture not drawn by copying.
std::vector<std::optional<Uint32>> flat_rows(const SDL_Surface& picture);

// A picture of a row that draw_row draws, with its left edge at x, and its flat_rows when they
// are known (else an empty span).
struct RowPiece {
  const SDL_Surface* picture = nullptr;
  int x = 0;
  std::span<const std::optional<Uint32>> flat_rows;
};

// Pictures, left to right with their tops at y, drawn as draw() would one after another. When
// none reaches into the next they cannot overlap, and the opaque ones are written a whole row
// of the target at a time, which writes the target in order instead of picture by picture: a
// flat row is filled, and the flat rows of neighbours that continue it in its value with it.
void draw_row(SDL_Surface& target, std::span<const RowPiece> pieces, int y);

// Source stretched nearest-pixel over place in target, replacing what is there (no blending):
// every target pixel takes the source pixel under its centre, as SDL's own stretch picks them.
// Fastest with both in one 32-bit format; any other pair goes through SDL's stretch.
void stretch(SDL_Surface& target, const SDL_Rect& place, const SDL_Surface& source);

// Opaque fills, within the target's clip rectangle: the whole target, a rectangle of it, or
// all of it but a hole.
void fill(SDL_Surface& target, Colour colour);
void fill(SDL_Surface& target, const SDL_Rect& rect, Colour colour);
void fill_around(SDL_Surface& target, const SDL_Rect& hole, Colour colour);

// count pixels of one value from out, written with the widest stores the processor has: a
// frame's flat areas are written this way.
void fill_pixels(Uint32* out, int count, Uint32 value);

// The colour and alpha at (x, y), for tests and tools.
SDL_Color pixel_at(const SDL_Surface& picture, int x, int y);

}  // namespace picture
