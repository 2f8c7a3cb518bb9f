// SPDX-License-Identifier: GPL-3.0-or-later
// The readable art sources: palette, pixel grids and pixel font.
#include <gtest/gtest.h>

#include <stdexcept>

#include "palette.hpp"
#include "pixel_font.hpp"
#include "pixel_grids.hpp"
#include "support/media_fixture.hpp"

namespace {

Palette two_colours(const TempDir& dir) {
  return Palette::load(dir.write("palette.txt", "# test\nk ink 000000\nr red ff0000\n"));
}

}  // namespace

TEST(Palette, NamesAndCodesFindTheSameColour) {
  TempDir dir;
  const Palette palette = two_colours(dir);
  EXPECT_EQ(palette["red"], (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(palette.by_code('r'), palette["red"]);
  EXPECT_EQ(palette.by_code('.').a, 0) << "the dot is always transparent";
  EXPECT_THROW(palette["green"], std::runtime_error);
  for (const char* malformed : {"k ink 0000\n", "k ink 00zz00\n", "ink 000000\n"})
    EXPECT_THROW(Palette::load(dir.write("bad.txt", malformed)), std::runtime_error) << malformed;
  EXPECT_THROW(Palette::load(dir.write("twice.txt", "k ink 000000\nk red ff0000\n")), std::runtime_error);
}

TEST(PixelGrids, ReadsEveryPictureOfAFile) {
  TempDir dir;
  const Palette palette = two_colours(dir);
  const PixelGrids grids = load_pixel_grids(dir.write("grids.txt", "picture one\nr.\n.k\n\npicture two\nrrr\n"), palette);
  ASSERT_EQ(grids.size(), 2u);
  const Canvas& one = grid_named(grids, "one");
  EXPECT_EQ(one.width(), 2);
  EXPECT_EQ(one.height(), 2);
  EXPECT_EQ(one.at(0, 0), palette["red"]);
  EXPECT_EQ(one.at(1, 0).a, 0);
  EXPECT_EQ(one.at(1, 1), palette["ink"]);
  EXPECT_EQ(grid_named(grids, "two").width(), 3);
  EXPECT_THROW(grid_named(grids, "three"), std::runtime_error);
}

TEST(PixelGrids, RaggedRowsAndUnknownCodesAreErrors) {
  TempDir dir;
  const Palette palette = two_colours(dir);
  EXPECT_THROW(load_pixel_grids(dir.write("ragged.txt", "picture a\nrr\nr\n"), palette), std::runtime_error);
  EXPECT_THROW(load_pixel_grids(dir.write("unknown.txt", "picture a\nrz\n"), palette), std::runtime_error);
}

TEST(PixelFont, MeasuresAndDrawsGlyphs) {
  TempDir dir;
  const PixelFont font = PixelFont::load(dir.write(
      "font.txt", "glyph A\n##\n#.\n#.\n#.\n#.\n#.\n#.\n\nglyph ?\n###\n###\n###\n###\n###\n###\n###\n"));
  EXPECT_EQ(font.text_width("A"), 2);
  EXPECT_EQ(font.text_width("AA"), 5) << "one pixel between letters";
  EXPECT_EQ(font.text_width("aA", 2), 10) << "lower case draws as capitals";
  EXPECT_EQ(font.text_width("Z"), 3) << "unknown characters draw as ?";
  Canvas canvas(10, 14);
  font.draw(canvas, 0, 0, "A", {255, 255, 255, 255}, 2);
  EXPECT_EQ(canvas.at(3, 1).a, 255);
  EXPECT_EQ(canvas.at(3, 2).a, 0);
  EXPECT_THROW(PixelFont::load(dir.write("short.txt", "glyph ?\n#\n#\n")), std::runtime_error);
}
