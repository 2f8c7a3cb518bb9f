// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/picture.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <png.h>

#include <zlib.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal_error.hpp"
#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"
#include "support/reference_drawing.hpp"

namespace {

void put(SDL_Surface& picture, int x, int y, SDL_Color c) {
  SDL_Rect pixel{x, y, 1, 1};
  SDL_FillRect(&picture, &pixel, SDL_MapRGBA(picture.format, c.r, c.g, c.b, c.a));
}

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

constexpr SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0};

// 2 x 2: red green / blue transparent.
Picture quad() {
  Picture p = picture::blank(2, 2);
  put(*p, 0, 0, red);
  put(*p, 1, 0, green);
  put(*p, 0, 1, blue);
  return p;
}

TEST(Picture, MissingFileNamesItsPath) {
  TempDir dir;
  const auto path = dir.path() / "Textures" / "nowhere.png";
  EXPECT_NE(fatal_message([&] { picture::load_png(path, picture::screen_slot); }).find(path.string()), std::string::npos);
}

TEST(Picture, UndecodableFileNamesItsPath) {
  TempDir dir;
  const auto path = dir.write("broken.png", "\x89PNG\r\n\x1a\nthis is not a picture");
  EXPECT_NE(fatal_message([&] { picture::load_png(path, picture::screen_slot); }).find(path.string()), std::string::npos);
}

TEST(Picture, OddFilesAreRefusedAtOnceNamingThePath) {
  TempDir dir;
  for (const OddFile& odd : odd_files(dir))
    EXPECT_EQ(fatal_message([&] { picture::load_png(odd.path, picture::screen_slot); }).rfind("cannot read " + odd.path.string() + ": ", 0), 0U)
        << odd.what;
}


void put_big_endian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// The quad's PNG with a header declaring width x height pixels, with a checksum that agrees:
// only the header says so, the decoder would find out too late.
std::string declaring(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height) {
  std::string bytes = file_bytes(path);
  put_big_endian(bytes, 16, width);
  put_big_endian(bytes, 20, height);
  const auto* ihdr = reinterpret_cast<const Bytef*>(bytes.data() + 12);
  put_big_endian(bytes, 29, static_cast<std::uint32_t>(crc32(0, ihdr, 17)));
  return bytes;
}

TEST(Picture, APictureOneStepOverItsSlotIsRefusedBeforeDecodingNamingSizeAndLimit) {
  TempDir dir;
  const auto quad_path = dir.path() / "quad.png";
  ASSERT_EQ(IMG_SavePNG(quad().get(), quad_path.c_str()), 0);
  const auto path = dir.path() / "bomb.png";
  for (const picture::PictureSlot& slot :
       {picture::icon_slot, picture::screen_slot, picture::menu_button_slot, picture::close_button_slot,
        picture::logo_slot, picture::cell_slot, picture::badge_slot}) {
    const auto w = static_cast<std::uint32_t>(slot.width), h = static_cast<std::uint32_t>(slot.height);
    const std::string limit = std::to_string(w) + " x " + std::to_string(h) + " of " + slot.name;
    for (const auto& [width, height] : {std::pair{w + 1, h}, std::pair{w, h + 1}, std::pair{20000u, 20000u}}) {
      std::ofstream(path, std::ios::binary) << declaring(quad_path, width, height);
      EXPECT_EQ(fatal_message([&] { picture::load_png(path, slot); }),
                "cannot load picture " + path.string() + ": it is " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels, more than the " + limit);
    }
  }
}

TEST(Picture, OnlyPngIsAPicture) {
  TempDir dir;
  const auto path = dir.path() / "quad.bmp";
  ASSERT_EQ(SDL_SaveBMP(quad().get(), path.c_str()), 0);
  EXPECT_EQ(fatal_message([&] { picture::load_png(path, picture::screen_slot); }), "cannot load picture " + path.string() + ": it is not a PNG picture");
}

TEST(Picture, PngRoundTripKeepsColoursAndAlpha) {
  TempDir dir;
  const auto path = dir.path() / "quad.png";
  ASSERT_EQ(IMG_SavePNG(quad().get(), path.c_str()), 0);
  Picture loaded = picture::load_png(path, picture::screen_slot);
  EXPECT_TRUE(same(picture::pixel_at(*loaded, 1, 0), green));
  EXPECT_EQ(picture::pixel_at(*loaded, 1, 1).a, 0);
}

// The quad's four pixels written in another of PNG's layouts: the picture must come back with
// the same colours, opaque where the layout has no alpha.
TEST(Picture, EveryPngLayoutLoadsWithItsColours) {
  struct Case {
    const char* name;
    png_uint_32 format;
    bool has_alpha;
  };
  const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0};
  for (const Case& c : {Case{"RGBA", PNG_FORMAT_RGBA, true}, Case{"RGB", PNG_FORMAT_RGB, false},
                        Case{"16-bit RGBA", PNG_FORMAT_LINEAR_RGB_ALPHA, true}, Case{"colour map", PNG_FORMAT_RGBA_COLORMAP, true}}) {
    // libpng converts the quad into the layout on reading it back from memory.
    png_image source{};
    source.version = PNG_IMAGE_VERSION;
    source.width = 2;
    source.height = 2;
    source.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    ASSERT_NE(png_image_write_get_memory_size(source, size, 0, rgba, 0, nullptr), 0) << c.name;
    std::string encoded(size, '\0');
    ASSERT_NE(png_image_write_to_memory(&source, encoded.data(), &size, 0, rgba, 0, nullptr), 0) << c.name;
    png_image layout{};
    layout.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&layout, encoded.data(), size), 0) << c.name;
    layout.format = c.format;
    std::vector<std::uint8_t> samples(PNG_IMAGE_SIZE(layout));
    std::vector<png_color> colour_map(PNG_IMAGE_MAXIMUM_COLORMAP_COMPONENTS(c.format));
    ASSERT_NE(png_image_finish_read(&layout, nullptr, samples.data(), 0, colour_map.data()), 0) << c.name;
    TempDir dir;
    const auto path = dir.path() / "layout.png";
    ASSERT_NE(png_image_write_to_file(&layout, path.c_str(), 0, samples.data(), 0, colour_map.data()), 0) << c.name;

    const Picture loaded = picture::load_png(path, picture::screen_slot);
    EXPECT_TRUE(same(picture::pixel_at(*loaded, 0, 0), red)) << c.name;
    EXPECT_TRUE(same(picture::pixel_at(*loaded, 1, 0), green)) << c.name;
    EXPECT_TRUE(same(picture::pixel_at(*loaded, 0, 1), blue)) << c.name;
    EXPECT_EQ(picture::pixel_at(*loaded, 1, 1).a, c.has_alpha ? 0 : 255) << c.name;
  }
}

TEST(Picture, ResizeTakesTheNearestPixelWithoutSmoothing) {
  Picture big = picture::enlarged(*quad(), 4);
  ASSERT_EQ(big->w, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const SDL_Color expected = y < 4 ? (x < 4 ? red : green) : (x < 4 ? blue : clear);
      EXPECT_TRUE(same(picture::pixel_at(*big, x, y), expected)) << x << "," << y;
    }
  }
  Picture odd = picture::resized(*quad(), 3, 5);
  EXPECT_EQ(odd->w, 3);
  EXPECT_EQ(odd->h, 5);
  EXPECT_TRUE(same(picture::pixel_at(*odd, 0, 0), red));
  EXPECT_TRUE(same(picture::pixel_at(*odd, 2, 4), clear));
}

TEST(Picture, ResizingToTheSameSizeGivesAnIndependentCopy) {
  const Picture source = quad();
  Picture same_size = picture::resized(*source, 2, 2);
  EXPECT_TRUE(reference::same_pixels(*source, *same_size));
  picture::fill(*same_size, Colour{0, 0, 0});
  EXPECT_TRUE(same(picture::pixel_at(*source, 0, 0), red));

  TempDir dir;
  const auto path = dir.path() / "quad.png";
  ASSERT_EQ(IMG_SavePNG(source.get(), path.c_str()), 0);
  EXPECT_TRUE(reference::same_pixels(*source, *picture::load_png_resized(path, picture::screen_slot, 2, 2)));
}

TEST(Picture, QuarterTurnsAreCounterClockwise) {
  // One turn brings the top-right corner to the top-left.
  const SDL_Color top_right_after[] = {green, clear, blue, red};
  const SDL_Color top_left_after[] = {red, green, clear, blue};
  for (int turns = 0; turns < 4; ++turns) {
    Picture turned = picture::turned_ccw(*quad(), turns);
    EXPECT_TRUE(same(picture::pixel_at(*turned, 0, 0), top_left_after[turns])) << turns;
    EXPECT_TRUE(same(picture::pixel_at(*turned, 1, 0), top_right_after[turns])) << turns;
  }
}

TEST(Picture, DrawBlendsBySourceAlphaAndClips) {
  Picture target = picture::blank(3, 3);
  picture::fill(*target, Colour{255, 255, 255});
  picture::draw(*target, *quad(), 2, 2);  // only the red pixel lands inside
  EXPECT_TRUE(same(picture::pixel_at(*target, 2, 2), red));
  EXPECT_TRUE(same(picture::pixel_at(*target, 1, 1), (SDL_Color{255, 255, 255, 255})));
  picture::draw(*target, *quad(), 0, 0);  // the transparent pixel leaves white showing
  EXPECT_TRUE(same(picture::pixel_at(*target, 1, 1), (SDL_Color{255, 255, 255, 255})));
}

TEST(Picture, CopiesAreIndependent) {
  Picture original = quad();
  Picture copy = picture::copy_of(*original);
  picture::fill(*copy, Colour{0, 0, 0});
  EXPECT_TRUE(same(picture::pixel_at(*original, 0, 0), red));
}

}  // namespace

namespace {

SDL_BlendMode blend_mode_of(const SDL_Surface& picture) {
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(&picture), &mode);
  return mode;
}

// Every pixel a different opaque colour.
Picture opaque_noise(int width, int height) {
  Picture p = picture::blank(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      put(*p, x, y, SDL_Color{static_cast<Uint8>(x * 37 + y), static_cast<Uint8>(y * 11), static_cast<Uint8>(x ^ y), 255});
  return p;
}

TEST(Picture, IsCopiedOnlyWhenEveryPixelIsOpaque) {
  struct Case {
    const char* name;
    int x, y;  // the one pixel that is not opaque, or -1
    Uint8 alpha;
  };
  for (const Case& c : {Case{"opaque", -1, -1, 255}, Case{"first pixel clear", 0, 0, 0},
                        Case{"last pixel a shade short", 12, 6, 254}, Case{"middle half clear", 6, 3, 128}}) {
    Picture p = opaque_noise(13, 7);
    if (c.x >= 0) put(*p, c.x, c.y, SDL_Color{1, 2, 3, c.alpha});
    const bool opaque = c.x < 0;
    EXPECT_EQ(picture::is_opaque(*p), opaque) << c.name;
    const SDL_BlendMode expected = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    EXPECT_EQ(blend_mode_of(*picture::copy_of(*p)), expected) << c.name;
    EXPECT_EQ(blend_mode_of(*picture::resized(*p, 26, 14)), expected) << c.name;
    EXPECT_EQ(blend_mode_of(*picture::turned_ccw(*p, 1)), expected) << c.name;
  }
  EXPECT_EQ(blend_mode_of(*picture::blank(4, 4)), SDL_BLENDMODE_BLEND);
}

TEST(Picture, AnOpaquePictureCopiedGivesTheBlendedPixels) {
  const Picture source = picture::copy_of(*opaque_noise(40, 30));
  ASSERT_TRUE(picture::is_opaque(*source));
  // Half in and half out of the target, over an opaque but varied background.
  for (auto [x, y] : {std::pair{0, 0}, {-15, 7}, {50, 40}, {25, -10}}) {
    Picture fast = picture::copy_of(*opaque_noise(64, 48));
    Picture blended = picture::copy_of(*fast);
    picture::draw(*fast, *source, x, y);
    reference::draw_blended(*blended, *source, x, y);
    EXPECT_TRUE(reference::same_pixels(*blended, *fast)) << "at " << x << "," << y;
  }
}

// Every alpha from 0 to 255 in groups that are all clear, all opaque or mixed, over a target
// with every alpha too; drawn at places that clip it on each side and leave odd widths.
TEST(Picture, BlendingGivesSdlsOwnBlendedPixels) {
  Picture source = picture::blank(37, 23);
  for (int y = 0; y < source->h; ++y)
    for (int x = 0; x < source->w; ++x) {
      const int i = y * source->w + x;
      const Uint8 alpha = y < 4 ? 0 : y < 8 ? 255 : static_cast<Uint8>(i * 7);
      put(*source, x, y, SDL_Color{static_cast<Uint8>(i * 13), static_cast<Uint8>(i * 29 + 5), static_cast<Uint8>(i ^ 0x5A), alpha});
    }
  picture::settle_blending(*source);
  for (const SDL_Point at : {SDL_Point{0, 0}, SDL_Point{3, 1}, SDL_Point{-5, -2}, SDL_Point{20, 15}, SDL_Point{-36, 0}}) {
    Picture fast = picture::blank(41, 29);
    for (int y = 0; y < fast->h; ++y)
      for (int x = 0; x < fast->w; ++x)
        put(*fast, x, y, SDL_Color{static_cast<Uint8>(x * 31), static_cast<Uint8>(y * 17), static_cast<Uint8>(x + y), static_cast<Uint8>(x * y * 3)});
    Picture by_sdl = picture::copy_of(*fast);
    picture::draw(*fast, *source, at.x, at.y);
    reference::draw_blended(*by_sdl, *source, at.x, at.y);
    EXPECT_TRUE(reference::same_pixels(*by_sdl, *fast)) << "at " << at.x << "," << at.y;
  }
}

// An opaque picture of one colour, settled as the game's pictures are.
Picture flat(int width, int height, SDL_Color colour) {
  Picture p = picture::blank(width, height);
  SDL_FillRect(p.get(), nullptr, SDL_MapRGBA(p->format, colour.r, colour.g, colour.b, colour.a));
  picture::settle_blending(*p);
  return p;
}

TEST(Picture, AFlatRowIsOneOpaqueColourThroughout) {
  constexpr SDL_Color sky{100, 150, 250, 255};
  Picture p = flat(9, 6, sky);
  put(*p, 0, 1, SDL_Color{100, 150, 251, 255});  // its first pixel
  put(*p, 8, 2, SDL_Color{0, 0, 0, 255});        // its last pixel
  SDL_Rect other{0, 3, 9, 1};                    // flat in another colour
  SDL_FillRect(p.get(), &other, SDL_MapRGBA(p->format, 7, 8, 9, 255));
  picture::settle_blending(*p);
  const Uint32 sky_value = SDL_MapRGBA(p->format, sky.r, sky.g, sky.b, 255);
  const std::vector<std::optional<Uint32>> expected{sky_value, std::nullopt, std::nullopt,
                                                    SDL_MapRGBA(p->format, 7, 8, 9, 255), sky_value, sky_value};
  EXPECT_EQ(picture::flat_rows(*p), expected);

  // A pixel a shade short of opaque makes the picture blended, and a blended picture has no
  // flat rows: a fill would not blend.
  put(*p, 4, 5, SDL_Color{100, 150, 250, 254});
  picture::settle_blending(*p);
  EXPECT_EQ(picture::flat_rows(*p), std::vector<std::optional<Uint32>>(6));
  EXPECT_EQ(picture::flat_rows(*picture::blank(4, 3)), std::vector<std::optional<Uint32>>(3)) << "clear";
}

// Opaque, half-clear, partly and wholly flat pictures side by side, as a row of cells draws
// them, each with its flat rows.
TEST(Picture, ARowOfPicturesIsDrawnAsEachInTurnWouldBe) {
  constexpr SDL_Color sky{10, 200, 30, 255};
  Picture half_clear = opaque_noise(8, 6);
  for (int x = 0; x < 8; ++x) put(*half_clear, x, 2, SDL_Color{9, 9, 9, 100});
  Picture tuft = flat(8, 6, sky);
  put(*tuft, 3, 4, SDL_Color{0, 90, 0, 255});
  const Picture tiles[] = {picture::copy_of(*opaque_noise(8, 6)), picture::copy_of(*half_clear),
                           picture::copy_of(*opaque_noise(8, 4)), flat(8, 6, sky), picture::copy_of(*tuft),
                           flat(5, 3, SDL_Color{250, 40, 90, 255})};
  std::vector<std::vector<std::optional<Uint32>>> flat_rows;
  for (const Picture& tile : tiles) flat_rows.push_back(picture::flat_rows(*tile));
  // Flat first, flat beside flat of the same and of another colour and beside a copied row,
  // and last.
  const int order[] = {3, 3, 4, 0, 1, 5, 2, 3};
  struct Case {
    const char* name;
    int x, y, spacing;
    SDL_Rect clip;
  };
  const SDL_Rect whole{0, 0, 60, 8};
  for (const Case& c : {Case{"cut off on the left", -5, 0, 8, whole}, Case{"apart, cut at the top", 0, -2, 10, whole},
                        Case{"cut off on the right", 9, 3, 8, whole}, Case{"clipped", 1, 1, 8, SDL_Rect{3, 2, 29, 4}},
                        Case{"overlapping, each over the one before", -3, 1, 5, whole}}) {
    Picture fast = picture::copy_of(*opaque_noise(60, 8));
    Picture one_by_one = picture::copy_of(*fast);
    SDL_SetClipRect(fast.get(), &c.clip);
    SDL_SetClipRect(one_by_one.get(), &c.clip);
    std::vector<picture::RowPiece> pieces;
    for (std::size_t i = 0; i < std::size(order); ++i) {
      const int x = c.x + static_cast<int>(i) * c.spacing;
      pieces.push_back({tiles[order[i]].get(), x, flat_rows[static_cast<std::size_t>(order[i])]});
      reference::draw_blended(*one_by_one, *tiles[order[i]], x, c.y);
    }
    picture::draw_row(*fast, pieces, c.y);
    EXPECT_TRUE(reference::same_pixels(*one_by_one, *fast)) << c.name;
  }
}

TEST(Picture, StretchPicksThePixelsSdlsOwnStretchPicks) {
  struct Case {
    int source_w, source_h;
    SDL_Rect place;
    int target_w, target_h;
  };
  // The frame in full screen at 1920 x 1080 (every five pixels widened to six), at 1366 x 768
  // with bars and in a window shrunk to 1552 x 873 (runs of pixels copied whole); small
  // pictures the same ways and at odd sizes, the same size, twice, three and four times and a
  // fifth of the size.
  for (const Case& c : {Case{1600, 900, {0, 0, 1920, 1080}, 1920, 1080}, Case{1600, 900, {0, 0, 1552, 873}, 1552, 873},
                        Case{1600, 900, {0, 0, 1365, 768}, 1366, 768}, Case{160, 90, {0, 0, 192, 108}, 192, 108},
                        Case{160, 90, {0, 2, 137, 77}, 137, 80}, Case{160, 90, {3, 0, 80, 45}, 90, 45},
                        Case{160, 90, {0, 0, 155, 87}, 155, 87}, Case{160, 90, {0, 0, 320, 180}, 320, 180},
                        Case{160, 90, {0, 0, 32, 18}, 32, 18}, Case{40, 30, {0, 0, 160, 120}, 160, 120},
                        Case{40, 30, {2, 0, 120, 90}, 124, 90}, Case{13, 7, {1, 1, 31, 19}, 33, 21},
                        Case{13, 7, {0, 0, 13, 7}, 13, 7}}) {
    const Picture source = opaque_noise(c.source_w, c.source_h);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    Picture fast = opaque_noise(c.target_w, c.target_h);
    Picture by_sdl = picture::copy_of(*fast);
    picture::stretch(*fast, c.place, *source);
    SDL_Rect place = c.place;
    ASSERT_EQ(SDL_BlitScaled(source.get(), nullptr, by_sdl.get(), &place), 0);
    EXPECT_TRUE(reference::same_pixels(*by_sdl, *fast))
        << c.source_w << "x" << c.source_h << " onto " << c.place.w << "x" << c.place.h;
  }
}

TEST(Picture, FillAroundLeavesTheHoleAlone) {
  for (const SDL_Rect hole : {SDL_Rect{3, 2, 4, 3}, SDL_Rect{0, 0, 10, 5}, SDL_Rect{-2, 4, 20, 9}, SDL_Rect{0, 0, 0, 0}}) {
    Picture p = opaque_noise(10, 8);
    const Picture before = picture::copy_of(*p);
    picture::fill_around(*p, hole, Colour{255, 255, 255});
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        const SDL_Point point{x, y};
        const SDL_Color expected = SDL_PointInRect(&point, &hole) ? picture::pixel_at(*before, x, y) : SDL_Color{255, 255, 255, 255};
        ASSERT_TRUE(same(picture::pixel_at(*p, x, y), expected)) << x << "," << y;
      }
    }
  }
}

}  // namespace

