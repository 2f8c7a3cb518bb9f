// SPDX-License-Identifier: GPL-3.0-or-later
// The status line beside the badge and the marker that follows the blob above the window.
#include "platformer/game_overlay.hpp"

#include <gtest/gtest.h>

#include "base/fonts.hpp"
#include "level_fixture.hpp"

using namespace platformer;

namespace {

ParamMap map_of(std::initializer_list<std::pair<const char*, ScalarValue>> entries) {
  ParamMap map;
  for (const auto& [key, value] : entries) map.set(key, value);
  return map;
}

struct StatusCase {
  const char* what;
  int level;
  int coins;
  ParamMap param;
  std::string line;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.what; }

class StatusLine : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusLine, SaysTheLevelTheCoinsAndTheRules) {
  const StatusCase& c = GetParam();
  EXPECT_EQ(status_line(c.level, c.coins, c.param), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusLine,
    testing::Values(
        StatusCase{"nothing set in developer mode", 1, 0, {}, "Level 1 \u00b7 coins 0"},
        StatusCase{"a higher jump", 1, 3, map_of({{"jump", std::int32_t{2}}}), "Level 1 \u00b7 coins 3 \u00b7 jump 2 \u00b7 vel 1"},
        StatusCase{"both factors, vel first on the board", 11, 12,
                   map_of({{"vel", std::int32_t{-1}}, {"jump", std::int32_t{0}}}),
                   "Level 11 \u00b7 coins 12 \u00b7 jump 0 \u00b7 vel -1"},
        StatusCase{"a truth value counts as 1 or 0", 2, 1, map_of({{"vel", false}, {"jump", true}}),
                   "Level 2 \u00b7 coins 1 \u00b7 jump 1 \u00b7 vel 0"},
        StatusCase{"rules that leave the factors alone", 4, 0, map_of({{"coin_enable", true}}),
                   "Level 4 \u00b7 coins 0 \u00b7 jump 1 \u00b7 vel 1"},
        StatusCase{"the largest factor", 3, 0, map_of({{"jump", std::int32_t{99999999}}}),
                   "Level 3 \u00b7 coins 0 \u00b7 jump 99999999 \u00b7 vel 1"}));

Player blob_at(std::int64_t x, std::int64_t y) {
  Player player;
  player.x = x;
  player.y = y;
  return player;
}

struct MarkerCase {
  const char* what;
  std::int64_t x, y, camx;
  std::optional<HeightMarker> marker;
};

void PrintTo(const MarkerCase& c, std::ostream* out) { *out << c.what; }

class Marker : public testing::TestWithParam<MarkerCase> {};

TEST_P(Marker, ShowsWhereAndHowHighTheBlobIsAboveTheWindow) {
  const MarkerCase& c = GetParam();
  EXPECT_EQ(height_marker(blob_at(c.x, c.y), c.camx, 1600), c.marker);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Marker,
    testing::Values(MarkerCase{"standing in sight", 1000, 512, 600, std::nullopt},
                    MarkerCase{"head above the window, feet in it", 1000, -100, 600, std::nullopt},
                    MarkerCase{"feet on the top edge", 1000, -128, 600, HeightMarker{464, 1}},
                    MarkerCase{"feet a cell above", 1000, -256, 600, HeightMarker{464, 2}},
                    MarkerCase{"camera still gliding from far right", 0, -1000, 4616, HeightMarker{0, 7}},
                    MarkerCase{"camera still gliding from the left", 5000, -300, 0, HeightMarker{1599, 2}},
                    MarkerCase{"the largest jump's first frame", 0, -2849999971, 0, HeightMarker{64, 22265624}},
                    MarkerCase{"near the end of the 64-bit range", 0, std::numeric_limits<std::int64_t>::min(), 0,
                               HeightMarker{64, 72057594037927936}}));

TEST(Marker, FollowsATripleJumpOutOfTheWindowAndBack) {
  // Standing on the floor of row 2, a triple-strength jump rises 850 pixels: out of the top.
  Grid grid = grid_of_rows({std::string(8, 'A'), std::string(8, 'A'), std::string(8, 'G')});
  Player player;
  player.grid = &grid;
  ParamMap triple;
  triple.set("jump", std::int32_t{3});
  for (int frame = 0; frame < 30; ++frame) player.update({}, triple);
  ASSERT_TRUE(player.on_ground);
  EXPECT_EQ(height_marker(player, 0, 1600), std::nullopt);

  std::int64_t highest = 0;
  int frames_marked = 0;
  for (int frame = 0; frame < 40; ++frame) {
    player.update(holding({SDLK_w}), triple);
    if (const auto marker = height_marker(player, 0, 1600)) {
      ++frames_marked;
      highest = std::max(highest, marker->cells_above);
      EXPECT_EQ(marker->x, 64);
    }
  }
  EXPECT_GT(frames_marked, 0);
  EXPECT_EQ(highest, 5) << "feet 594 pixels above the top edge at the highest point";
  EXPECT_TRUE(player.on_ground);
  EXPECT_EQ(height_marker(player, 0, 1600), std::nullopt) << "back on the floor";
}

TEST(Marker, IsAnArrowUpOverTheHeightOnADarkTag) {
  Font font = fonts::open_font("Arial Black", 20);
  const Picture tag = height_marker_picture(*font, 12);
  const Picture number = fonts::render_text(*font, "12", Colour{255, 255, 255});
  EXPECT_GT(tag->w, number->w);
  EXPECT_GT(tag->h, number->h);
  const auto brightness = [&](int x, int y) {
    const SDL_Color pixel = picture::pixel_at(*tag, x, y);
    return pixel.r + pixel.g + pixel.b;
  };
  const int middle = tag->w / 2;
  EXPECT_EQ(brightness(middle, 4), 3 * 255) << "the arrow's tip";
  EXPECT_LT(brightness(middle - 8, 4), 100) << "dark beside the tip";
  EXPECT_EQ(brightness(middle - 9, 15), 3 * 255) << "the arrow's base";
  EXPECT_LT(brightness(0, 0), 100);
  EXPECT_EQ(picture::pixel_at(*tag, 0, 0).a, 255) << "the tag hides what lies below it";
}

}  // namespace
