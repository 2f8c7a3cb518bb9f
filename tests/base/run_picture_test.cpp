// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/run_picture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/fatal_error.hpp"

#include "base/picture.hpp"
#include "support/reference_drawing.hpp"

namespace {

// 40 x 6: rows of one colour, long and short stretches of one colour between single pixels,
// a row of every pixel different, alpha that differs within a stretch, rows that end in a run
// and in pixels.
Picture mixed_picture() {
  Picture picture = picture::blank(40, 6);
  for (int y = 0; y < picture->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      Uint32 value = 0xFF2040F0u;
      if (y == 1) value = x < 7 || (x >= 20 && x < 28) ? 0xFF00FF00u : 0xFF000000u + static_cast<Uint32>(x);
      if (y == 2) value = 0xFF000000u + static_cast<Uint32>(x * 977);
      if (y == 3) value = x < 30 ? 0xFFFFFFFFu : 0xFF000000u + static_cast<Uint32>(x);
      if (y == 4) value = (x % 10 == 9 ? 0x7F000000u : 0xFF000000u) | 0x123456u;
      row[x] = value;
    }
  }
  return picture;
}

// The target as it stands with the picture copied on at (x, y), the way SDL copies it.
Picture copied_by_sdl(const SDL_Surface& source, int x, int y, Uint32 format, const SDL_Rect* clip) {
  Picture target(SDL_CreateRGBSurfaceWithFormat(0, 50, 10, 32, format));
  SDL_FillRect(target.get(), nullptr, SDL_MapRGB(target->format, 9, 9, 9));
  SDL_SetClipRect(target.get(), clip);
  SDL_Surface* copy = SDL_DuplicateSurface(const_cast<SDL_Surface*>(&source));
  SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);
  SDL_Rect place{x, y, source.w, source.h};
  SDL_BlitSurface(copy, nullptr, target.get(), &place);
  SDL_FreeSurface(copy);
  return target;
}

TEST(RunPicture, DrawsThePixelsOfThePictureItWasMadeFromWhereverItLands) {
  const Picture source = mixed_picture();
  const RunPicture runs(*source);
  EXPECT_EQ(runs.width(), 40);
  EXPECT_EQ(runs.height(), 6);
  struct Case {
    const char* name;
    int x, y;
    Uint32 format;
    std::optional<SDL_Rect> clip;
  };
  const SDL_Rect middle{12, 2, 21, 5};
  for (const Case& c : {Case{"inside", 3, 2, picture::pixel_format, {}},
                        Case{"off the left and top", -9, -2, picture::pixel_format, {}},
                        Case{"off the right and bottom", 25, 7, picture::pixel_format, {}},
                        Case{"through a clip rectangle", 1, 1, picture::pixel_format, middle},
                        Case{"all outside", 60, 0, picture::pixel_format, {}},
                        Case{"onto another pixel format", -5, 3, SDL_PIXELFORMAT_ABGR8888, {}}}) {
    SCOPED_TRACE(c.name);
    const SDL_Rect* clip = c.clip ? &*c.clip : nullptr;
    const Picture expected = copied_by_sdl(*source, c.x, c.y, c.format, clip);
    Picture drawn(SDL_CreateRGBSurfaceWithFormat(0, 50, 10, 32, c.format));
    SDL_FillRect(drawn.get(), nullptr, SDL_MapRGB(drawn->format, 9, 9, 9));
    SDL_SetClipRect(drawn.get(), clip);
    runs.draw(*drawn, c.x, c.y);
    EXPECT_TRUE(reference::same_pixels(*expected, *drawn));
  }
}

TEST(RunPicture, AFlatPictureTakesAFractionOfItsPixels) {
  Picture flat = picture::blank(1600, 900);
  picture::fill(*flat, Colour{0, 0, 170});
  picture::fill(*flat, SDL_Rect{100, 100, 300, 40}, Colour{255, 255, 255});
  EXPECT_LT(RunPicture(*flat).bytes(), std::size_t{1600} * 900 * 4 / 100);
}

// Rows handed in one at a time give the runs the whole picture gives; a translucent pixel or a
// missing row is caught.
TEST(RunPicture, MadeRowByRowIsThePictureItsRowsMake) {
  Picture flat = picture::blank(200, 30);
  picture::fill(*flat, Colour{0, 0, 170});
  picture::fill(*flat, SDL_Rect{20, 5, 90, 7}, Colour{255, 255, 255});
  picture::settle_blending(*flat);
  const auto row_of = [&](int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(flat->pixels) + static_cast<std::ptrdiff_t>(y) * flat->pitch);
  };
  RunPicture::Rows rows(flat->w, flat->h, picture::pixel_format);
  for (int y = 0; y < flat->h; ++y) rows.add(row_of(y));
  const std::optional<RunPicture> made = std::move(rows).smaller_form();
  ASSERT_TRUE(made);
  const RunPicture whole(*flat);
  EXPECT_EQ(made->bytes(), whole.bytes());
  Picture drawn = picture::blank(210, 40), expected = picture::blank(210, 40);
  made->draw(*drawn, 7, 3);
  whole.draw(*expected, 7, 3);
  EXPECT_TRUE(reference::same_pixels(*expected, *drawn));

  RunPicture::Rows see_through(flat->w, flat->h, picture::pixel_format);
  std::vector<Uint32> translucent(row_of(0), row_of(0) + flat->w);
  translucent[150] &= 0x80FFFFFFu;
  see_through.add(translucent.data());
  for (int y = 1; y < flat->h; ++y) see_through.add(row_of(y));
  EXPECT_FALSE(see_through.opaque());
  EXPECT_FALSE(std::move(see_through).smaller_form()) << "runs are copied, so they only stand for an opaque picture";

  RunPicture::Rows short_of_rows(flat->w, flat->h, picture::pixel_format);
  short_of_rows.add(row_of(0));
  EXPECT_THROW(std::move(short_of_rows).smaller_form(), FatalError);
}

}  // namespace
