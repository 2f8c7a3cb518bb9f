// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.hpp"

#include <gtest/gtest.h>

namespace {

constexpr Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};

}  // namespace

TEST(Canvas, AQuarterTurnBringsTheTopSideToTheLeft) {
  Canvas canvas(3, 2);
  canvas.set(2, 0, red);  // top-right corner
  const Canvas turned = canvas.turned_ccw(1);
  ASSERT_EQ(turned.width(), 2);
  ASSERT_EQ(turned.height(), 3);
  EXPECT_EQ(turned.at(0, 0), red) << "top-right goes to top-left";
  EXPECT_EQ(canvas.turned_ccw(2).at(0, 1), red) << "top-right goes to bottom-left";
  EXPECT_EQ(canvas.turned_ccw(3).at(1, 2), red) << "top-right goes to bottom-right";
  EXPECT_EQ(canvas.turned_ccw(4).pixels(), canvas.pixels());
}

TEST(Canvas, BlendingMixesByAlphaAndNeverPaintsOutside) {
  Canvas canvas(2, 1, blue);
  canvas.blend(0, 0, with_alpha(red, 128));
  const Rgba mixed = canvas.at(0, 0);
  EXPECT_EQ(mixed.a, 255);
  EXPECT_NEAR(mixed.r, 128, 1);
  EXPECT_NEAR(mixed.b, 127, 1);
  canvas.blend(0, 0, transparent);
  EXPECT_EQ(canvas.at(0, 0), mixed);
  canvas.fill_rect(-5, -5, 20, 20, red);  // clipped, no write out of bounds
  EXPECT_EQ(canvas.at(1, 0), red);
  EXPECT_EQ(canvas.at(7, 7), transparent);
}

TEST(Canvas, EnlargingRepeatsEachPixelAsASquare) {
  Canvas canvas(2, 1);
  canvas.set(1, 0, red);
  const Canvas big = canvas.enlarged(3);
  ASSERT_EQ(big.width(), 6);
  ASSERT_EQ(big.height(), 3);
  EXPECT_EQ(big.at(2, 2), transparent);
  EXPECT_EQ(big.at(3, 0), red);
  EXPECT_EQ(big.at(5, 2), red);
}

TEST(Canvas, ResizingByAWholeFactorIsAsCrispAsEnlarging) {
  Canvas canvas(2, 2);
  canvas.set(0, 0, red);
  canvas.set(1, 1, with_alpha(blue, 100));
  EXPECT_EQ(canvas.resized(8, 8).pixels(), canvas.enlarged(4).pixels());
}

TEST(Canvas, ShrinkingAveragesTheCoveredPixelsByTheirOpacity) {
  Canvas canvas(2, 2);
  canvas.set(0, 0, red);
  canvas.set(1, 0, blue);
  const Rgba both = canvas.resized(1, 1).at(0, 0);
  EXPECT_EQ(both.a, 128) << "two opaque pixels of four";
  EXPECT_EQ(both.r, 128) << "clear pixels lend no colour";
  EXPECT_EQ(both.b, 128);
  EXPECT_EQ(Canvas(3, 3).resized(2, 2).pixels(), Canvas(2, 2).pixels()) << "clear stays clear";
}

TEST(Canvas, ASplitPixelGivesEachSideItsShare) {
  Canvas canvas(2, 1);
  canvas.set(0, 0, red);
  canvas.set(1, 0, blue);
  // Three columns from two: the middle one covers half of each.
  const Canvas wider = canvas.resized(3, 1);
  EXPECT_EQ(wider.at(0, 0), red);
  const Rgba middle = wider.at(1, 0);
  EXPECT_NEAR(middle.r, 128, 1);
  EXPECT_NEAR(middle.b, 128, 1);
  EXPECT_EQ(middle.a, 255);
  EXPECT_EQ(wider.at(2, 0), blue);
}

TEST(Canvas, OutlineRingsTheShapeSideOn) {
  Canvas canvas(3, 3);
  canvas.set(1, 1, red);
  canvas.outline(blue);
  EXPECT_EQ(canvas.at(1, 0), blue);
  EXPECT_EQ(canvas.at(0, 1), blue);
  EXPECT_EQ(canvas.at(0, 0), transparent) << "corners are not side-on";
  EXPECT_EQ(canvas.at(1, 1), red);
}

TEST(Canvas, ARimGrowsTheCanvasSoAShapeAtItsEdgeIsRingedAllRound) {
  Canvas canvas(1, 1, red);  // nothing around it to outline in place
  const Canvas ringed = canvas.rimmed(blue);
  ASSERT_EQ(ringed.width(), 3);
  ASSERT_EQ(ringed.height(), 3);
  EXPECT_EQ(ringed.at(1, 1), red);
  for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {2, 1}, {1, 2}}) EXPECT_EQ(ringed.at(x, y), blue) << x << "," << y;
  EXPECT_EQ(ringed.at(2, 2), transparent);
}
