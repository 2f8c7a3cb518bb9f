#include "screens/button.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "base/location_helper.hpp"
#include "menu_pictures.hpp"
#include "support/reference_drawing.hpp"

namespace {

// A 320 x 160 button at the Start button's place.
Button start_like_button() { return Button(640, 450, 320, 160, *picture::blank(64, 32)); }

const Input inside = mouse_at(700, 500);
const Input outside = mouse_at(10, 10);

TEST(Button, HitAreaKeepsLeftAndTopEdgesAndDropsRightAndBottom) {
  const Button button = start_like_button();
  struct Case {
    int x, y;
    bool hit;
  };
  for (const Case& c : std::vector<Case>{{640, 450, true},
                                         {959, 609, true},
                                         {639, 500, false},
                                         {960, 500, false},
                                         {700, 449, false},
                                         {700, 610, false},
                                         {-1, -1, false}}) {
    EXPECT_EQ(button.cursor_collision(mouse_at(c.x, c.y)), c.hit) << c.x << ", " << c.y;
  }
}

TEST(Button, GrowsToExactlyTheLimitOnTheTenthHoveredFrameAndBackToRestAfterTen) {
  Button button = start_like_button();
  // Nine frames short of the end, the end exactly on the tenth, and there it stays.
  auto expect_ten_frames_to = [&](const Input& input, double end) {
    for (int frame = 1; frame <= 9; ++frame) {
      button.update(input);
      EXPECT_NE(button.scale, end) << frame;
    }
    for (int frame = 10; frame <= 11; ++frame) {
      button.update(input);
      EXPECT_EQ(button.scale, end) << frame;
    }
  };
  expect_ten_frames_to(inside, 1.2);
  expect_ten_frames_to(outside, 1.0);
}

TEST(Button, LeftInMidGrowthShrinksFromTheScaleReached) {
  Button button = start_like_button();
  for (int frame = 0; frame < 3; ++frame) button.update(inside);
  button.update(outside);
  EXPECT_DOUBLE_EQ(button.scale, 1.04);
}

TEST(Button, HonoursAnotherLimit) {
  Button button(0, 0, 10, 10, *picture::blank(1, 1), 1.05);
  for (int frame = 0; frame < 5; ++frame) button.update(mouse_at(5, 5));
  EXPECT_EQ(button.scale, 1.05);
}

TEST(Button, EnlargedRectanglesAreTruncatedAfterWorkingInDoubles) {
  Button button = start_like_button();
  auto expect_drawn = [&](SDL_Rect expected) {
    const SDL_Rect drawn = button.drawn_rect();
    EXPECT_EQ(drawn.x, expected.x);
    EXPECT_EQ(drawn.y, expected.y);
    EXPECT_EQ(drawn.w, expected.w);
    EXPECT_EQ(drawn.h, expected.h);
  };
  expect_drawn({640, 450, 320, 160});
  button.update(inside);
  expect_drawn({636, 448, 326, 163});
  for (int frame = 2; frame <= 5; ++frame) button.update(inside);
  expect_drawn({624, 442, 352, 176});
  for (int frame = 6; frame <= 10; ++frame) button.update(inside);
  expect_drawn({608, 434, 384, 192});
  // Five frames of shrinking land just under 1.1, a pixel short of the growing figure.
  for (int frame = 1; frame <= 5; ++frame) button.update(outside);
  expect_drawn({624, 442, 351, 175});
}

TEST(Button, ReportsTheHeldLeftButtonOnlyWhileOnTheButton) {
  Button button = start_like_button();
  EXPECT_FALSE(button.update(mouse_at(10, 10, true)));  // held over empty space
  EXPECT_TRUE(button.update(mouse_at(640, 450, true)));  // moved onto the button, still held
  EXPECT_TRUE(button.update(mouse_at(650, 460, true)));  // every held frame, no press edge
  EXPECT_FALSE(button.update(mouse_at(650, 460, false)));
  EXPECT_FALSE(button.update(mouse_at(960, 460, true)));  // inside the enlarged picture only
}

// A 20 x 10 button at (10, 10) whose picture is red on the left half and blue on the right,
// so both far corners show whether the whole picture landed where it should.
TEST(Button, DrawsTheRestPictureAtRestAndAFreshEnlargementWhenHovered) {
  constexpr Colour red{255, 0, 0}, blue{0, 0, 255};
  Picture halves = solid_picture(2, 1, red);
  picture::draw(*halves, *solid_picture(1, 1, blue), 1, 0);
  Button button(10, 10, 20, 10, *halves);
  ASSERT_EQ(button.image->w, 20);
  ASSERT_EQ(button.image->h, 10);

  Picture window = picture::blank(60, 40);
  button.draw(*window);
  EXPECT_TRUE(has_colour(*window, 10, 10, red));
  EXPECT_TRUE(has_colour(*window, 29, 19, blue));
  EXPECT_EQ(picture::pixel_at(*window, 9, 10).a, 0);
  EXPECT_EQ(picture::pixel_at(*window, 30, 19).a, 0);

  for (int frame = 0; frame < 10; ++frame) button.update(mouse_at(15, 15));
  window = picture::blank(60, 40);
  button.draw(*window);
  // 1.2 x (20 x 10) is 24 x 12 at (8, 9).
  EXPECT_TRUE(has_colour(*window, 8, 9, red));
  EXPECT_TRUE(has_colour(*window, 31, 20, blue));
  EXPECT_EQ(picture::pixel_at(*window, 7, 9).a, 0);
  EXPECT_EQ(picture::pixel_at(*window, 32, 20).a, 0);
  EXPECT_EQ(picture::pixel_at(*window, 31, 21).a, 0);
  EXPECT_EQ(button.image->w, 20);  // the rest picture is kept as it was
}

// Grow, shrink half-way, grow again, shrink to rest: every size of the way is drawn as a fresh
// enlargement of the rest picture would be, to the pixel.
TEST(Button, EverySizeOfTheAnimationIsAFreshEnlargement) {
  const Picture start = picture::load_png(location_helper::asset_path({"Textures", "Misc", "start_button.png"}), picture::menu_button_slot);
  Button button(640, 450, 320, 160, *start);
  Picture background = picture::blank(1600, 900);
  picture::fill(*background, Colour{40, 90, 160});
  std::vector<bool> hovering(10, true);
  hovering.insert(hovering.end(), 4, false);
  hovering.insert(hovering.end(), 6, true);
  hovering.insert(hovering.end(), 12, false);
  for (std::size_t frame = 0; frame < hovering.size(); ++frame) {
    button.update(hovering[frame] ? inside : outside);
    Picture fast = picture::copy_of(*background);
    Picture fresh = picture::copy_of(*background);
    button.draw(*fast);
    const SDL_Rect drawn = button.drawn_rect();
    reference::draw_blended(*fresh, *picture::resized(*button.image, drawn.w, drawn.h), drawn.x, drawn.y);
    ASSERT_TRUE(reference::same_pixels(*fresh, *fast)) << "frame " << frame << ", scale " << button.scale;
  }
}

}  // namespace

