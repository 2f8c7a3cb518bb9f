#include "screens/main_menu.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "base/cursor.hpp"
#include "menu_pictures.hpp"

namespace {

constexpr Colour background_colour{10, 20, 30};
constexpr Colour start_colour{0, 255, 0};
constexpr Colour help_colour{0, 0, 255};
constexpr Colour quit_colour{255, 0, 0};
constexpr Colour logo_colour{255, 255, 0};

// Pictures of odd sizes: the menu resizes every one of them.
main_menu::Pictures made_up_pictures() {
  return main_menu::Pictures{solid_picture(16, 9, background_colour), solid_picture(64, 32, start_colour),
                             solid_picture(30, 40, help_colour), solid_picture(7, 7, quit_colour),
                             solid_picture(50, 50, logo_colour)};
}

struct MainMenuTest : testing::Test {
  main_menu::Menu menu{made_up_pictures(), 1600, 900};
};

void expect_rect(const Button& button, SDL_Rect expected) {
  EXPECT_EQ(button.rect.x, expected.x);
  EXPECT_EQ(button.rect.y, expected.y);
  EXPECT_EQ(button.rect.w, expected.w);
  EXPECT_EQ(button.rect.h, expected.h);
  EXPECT_EQ(button.image->w, expected.w);
  EXPECT_EQ(button.image->h, expected.h);
  EXPECT_EQ(button.max_hover_scale, 1.2);
}

TEST_F(MainMenuTest, LaysTheButtonsOutInARowBelowTheCentre) {
  expect_rect(menu.help_button, {318, 450, 320, 160});
  expect_rect(menu.start_button, {640, 450, 320, 160});
  expect_rect(menu.quit_button, {962, 450, 320, 160});
  EXPECT_EQ(menu.background.width(), 1600);
  EXPECT_EQ(menu.background.height(), 900);
}

TEST_F(MainMenuTest, AClickActsOnlyOverAButtonAndTheGapsBelongToNone) {
  struct Case {
    int x, y;
    CursorShape shape;
    SceneEvent clicked;
  };
  for (const Case& c : std::vector<Case>{{318, 450, CursorShape::Hand, SceneEvent::Help},
                                         {637, 609, CursorShape::Hand, SceneEvent::Help},
                                         {638, 500, CursorShape::Arrow, SceneEvent::None},
                                         {639, 500, CursorShape::Arrow, SceneEvent::None},
                                         {640, 500, CursorShape::Hand, SceneEvent::Play},
                                         {959, 500, CursorShape::Hand, SceneEvent::Play},
                                         {960, 500, CursorShape::Arrow, SceneEvent::None},
                                         {961, 500, CursorShape::Arrow, SceneEvent::None},
                                         {1281, 500, CursorShape::Hand, SceneEvent::Quit},
                                         {1282, 500, CursorShape::Arrow, SceneEvent::None},
                                         {700, 449, CursorShape::Arrow, SceneEvent::None},
                                         {700, 610, CursorShape::Arrow, SceneEvent::None}}) {
    // Start from the other shape so a frame that sets nothing shows up.
    cursor::set(c.shape == CursorShape::Hand ? CursorShape::Arrow : CursorShape::Hand);
    EXPECT_EQ(menu.update(mouse_at(c.x, c.y, true)), c.clicked) << c.x << ", " << c.y;
    EXPECT_EQ(cursor::current(), c.shape) << c.x << ", " << c.y;
  }
}

TEST_F(MainMenuTest, NothingGrowsOverAGap) {
  menu.update(mouse_at(639, 500));
  EXPECT_EQ(menu.help_button.scale, 1.0);
  EXPECT_EQ(menu.start_button.scale, 1.0);
  EXPECT_EQ(menu.quit_button.scale, 1.0);
}

TEST_F(MainMenuTest, AButtonHeldOnTheBackgroundAndMovedOntoStartPlaysAtOnce) {
  EXPECT_EQ(menu.update(mouse_at(100, 100, true)), SceneEvent::None);
  EXPECT_EQ(menu.update(mouse_at(640, 500, true)), SceneEvent::Play);
}

// Start, Help, Quit in that order, and a press ends the frame: the buttons before the pressed
// one shrink, the ones after it keep their scale.
TEST_F(MainMenuTest, APressLeavesTheLaterButtonsUnupdated) {
  for (Button* button : {&menu.start_button, &menu.help_button, &menu.quit_button}) button->scale = 1.2;
  EXPECT_EQ(menu.update(mouse_at(400, 500, true)), SceneEvent::Help);
  EXPECT_DOUBLE_EQ(menu.start_button.scale, 1.18);
  EXPECT_EQ(menu.help_button.scale, 1.2);
  EXPECT_EQ(menu.quit_button.scale, 1.2);

  EXPECT_EQ(menu.update(mouse_at(10, 10, true)), SceneEvent::None);
  EXPECT_DOUBLE_EQ(menu.start_button.scale, 1.16);
  EXPECT_DOUBLE_EQ(menu.help_button.scale, 1.18);
  EXPECT_DOUBLE_EQ(menu.quit_button.scale, 1.18);
}

TEST_F(MainMenuTest, DrawsTheLogoInTheCornerAndTheSideButtonsOverAnEnlargedStart) {
  for (int frame = 0; frame < 10; ++frame) menu.update(mouse_at(700, 500));
  ASSERT_EQ(menu.start_button.scale, 1.2);  // drawn over x = 608 to 991
  Picture window = picture::blank(1600, 900);
  menu.draw(*window);

  struct Case {
    int x, y;
    Colour colour;
  };
  for (const Case& c : std::vector<Case>{{0, 0, background_colour},
                                         {1360, 695, logo_colour},
                                         {1559, 894, logo_colour},
                                         {1359, 695, background_colour},
                                         {1560, 894, background_colour},
                                         {1559, 895, background_colour},
                                         {620, 500, help_colour},
                                         {700, 500, start_colour},
                                         {970, 500, quit_colour},
                                         {638, 500, start_colour}}) {
    EXPECT_TRUE(has_colour(*window, c.x, c.y, c.colour)) << c.x << ", " << c.y;
  }
}

}  // namespace
