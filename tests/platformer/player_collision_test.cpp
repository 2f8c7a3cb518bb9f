// The blob's collision passes against the straightforward ones, on small levels made to crowd
// every kind of cell and at the edges of the range.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "level_fixture.hpp"
#include "platformer/player.hpp"
#include "reference_passes.hpp"

using namespace platformer;

namespace {

// A blob at (x, y) with the given speeds.
Player blob(std::int64_t x, std::int64_t y, double x_vel, double y_vel, bool on_ground = false) {
  Player p;
  p.x = x;
  p.y = y;
  p.x_vel = x_vel;
  p.y_vel = y_vel;
  p.on_ground = on_ground;
  return p;
}

constexpr double huge = 1e300;
constexpr std::int64_t far = std::numeric_limits<std::int64_t>::max();

// Every kind packed close, so that a blob overlaps several cells and kinds at once: a coin and
// a spike under a ceiling, platforms beside ground, a door in a pit.
const std::vector<std::string> crowded{
    "GAPCA",
    "ASCGP",
    "PAGSD",
    "CDAPG",
    "GGAAA",
};

TEST(PlayerCollisions, LimitedPassesMatchTheStraightforwardOnesAllOverASmallLevel) {
  const Grid level = grid_of_rows(crowded);
  BothPasses passes(level);
  const double speeds[] = {0, 3.7, -31, 140, -260};
  for (std::int64_t x = -170; x <= 5 * block_size + 40; x += 13) {
    for (std::int64_t y = -200; y <= 5 * block_size + 60; y += 17) {
      for (const double x_vel : speeds) {
        for (const double y_vel : speeds) {
          const Player start = blob(x, y, x_vel, y_vel, y_vel == 0);
          ASSERT_TRUE(passes.agree(start, level)) << described(start);
        }
      }
    }
  }
}

TEST(PlayerCollisions, LimitedPassesMatchAtTheEdgesOfTheRange) {
  const Grid level = grid_of_rows(crowded);
  BothPasses passes(level);
  const std::int64_t positions[] = {-far - 1, -far / 2, -129, -128, -127, 0, 127, 128, far / 2, far - 200, far};
  const double speeds[] = {0, -huge, huge, std::numeric_limits<double>::quiet_NaN(), 1e18, -1e18};
  for (const std::int64_t x : positions)
    for (const std::int64_t y : positions)
      for (const double x_vel : speeds)
        for (const double y_vel : speeds) {
          const Player start = blob(x, y, x_vel, y_vel);
          ASSERT_TRUE(passes.agree(start, level)) << described(start);
        }
}

}  // namespace
