#include "base/picture.hpp"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <functional>
#include <string>

#include "base/fatal_error.hpp"
#include "support/media_fixture.hpp"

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

std::string message_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

TEST(Picture, MissingFileNamesItsPath) {
  TempDir dir;
  const auto path = dir.path() / "Textures" / "nowhere.png";
  EXPECT_NE(message_of([&] { picture::load_png(path); }).find(path.string()), std::string::npos);
}

TEST(Picture, UndecodableFileNamesItsPath) {
  TempDir dir;
  const auto path = dir.write("broken.png", "\x89PNG\r\n\x1a\nthis is not a picture");
  EXPECT_NE(message_of([&] { picture::load_png(path); }).find(path.string()), std::string::npos);
}

TEST(Picture, PngRoundTripKeepsColoursAndAlpha) {
  TempDir dir;
  const auto path = dir.path() / "quad.png";
  ASSERT_EQ(IMG_SavePNG(quad().get(), path.c_str()), 0);
  Picture loaded = picture::load_png(path);
  EXPECT_TRUE(same(picture::pixel_at(*loaded, 1, 0), green));
  EXPECT_EQ(picture::pixel_at(*loaded, 1, 1).a, 0);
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
