// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/helper.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "base/cursor.hpp"
#include "base/fonts.hpp"
#include "menu_pictures.hpp"
#include "support/reference_drawing.hpp"

namespace {

constexpr std::array<Colour, 4> slide_colours{Colour{200, 0, 0}, Colour{0, 200, 0}, Colour{0, 0, 200},
                                              Colour{200, 200, 0}};
constexpr Colour x_colour{90, 90, 90};

// A 20 x 30 X picture: the button is square from the width alone, 50 x 50.
helper::Pictures made_up_pictures() {
  return helper::Pictures{solid_picture(20, 30, x_colour),
                          {solid_picture(32, 18, slide_colours[0]), solid_picture(8, 8, slide_colours[1]),
                           solid_picture(16, 9, slide_colours[2]), solid_picture(3, 5, slide_colours[3])}};
}

Input arrows(bool right, bool left) {
  Input input;
  input.hold(SDLK_RIGHT, right);
  input.hold(SDLK_LEFT, left);
  return input;
}

const Input right_held = arrows(true, false);
const Input left_held = arrows(false, true);
const Input both_held = arrows(true, true);
const Input no_keys = arrows(false, false);

struct HelperTest : testing::Test {
  Font font = fonts::open_font("Arialblack", 46);
  helper::Slideshow show{made_up_pictures(), *font, 1600, 900};

  void run(const Input& input, int frames) {
    for (int frame = 0; frame < frames; ++frame) show.update(input, 1600);
  }
  // The slides that are moving, or the one at rest: (slide number, x) pairs, outgoing first.
  void expect_on_screen(int current_number, int current_x, int last_number, int last_x) const {
    EXPECT_EQ(show.slide_index + 1, current_number);
    EXPECT_EQ(show.slides[show.slide_index].x, current_x);
    EXPECT_EQ(show.last_slide_index + 1, last_number);
    EXPECT_EQ(show.slides[show.last_slide_index].x, last_x);
  }
};

TEST_F(HelperTest, BuildsASquareXInTheTopRightCornerAndFullWindowSlides) {
  EXPECT_EQ(show.exit_button.rect.x, 1600 - 50 - 10);
  EXPECT_EQ(show.exit_button.rect.y, 10);
  EXPECT_EQ(show.exit_button.rect.w, 50);
  EXPECT_EQ(show.exit_button.rect.h, 50);
  ASSERT_EQ(show.slides.size(), 4u);
  for (const helper::Slide& slide : show.slides) {
    EXPECT_EQ(slide.width(), 1600);
    EXPECT_EQ(slide.height(), 900);
    EXPECT_EQ(slide.x, 0);
    EXPECT_EQ(slide.y, 0);
  }
}

TEST_F(HelperTest, FirstVisitShowsSlideOneWithAnArrowCursorUnlessOnTheX) {
  cursor::set(CursorShape::Hand);
  EXPECT_EQ(show.update(no_keys, 1600), SceneEvent::None);
  EXPECT_EQ(show.slide_position(), "1/4");
  ASSERT_TRUE(show.slide_position_text);
  EXPECT_GT(show.slide_position_text->w, 0);
  EXPECT_EQ(cursor::current(), CursorShape::Arrow);

  show.update(mouse_at(1540, 10), 1600);
  EXPECT_EQ(cursor::current(), CursorShape::Hand);
  show.update(mouse_at(1590, 10), 1600);  // the X's right edge is outside
  EXPECT_EQ(cursor::current(), CursorShape::Arrow);
}

TEST_F(HelperTest, HoldingRightPagesThroughTheSlidesFortyFramesAChange) {
  struct Row {
    int frame;
    const char* counter;
    int current_number, current_x, last_number, last_x;
  };
  int frames_run = 0;
  for (const Row& row : std::vector<Row>{{1, "2/4", 2, 1560, 1, -40},
                                         {2, "2/4", 2, 1520, 1, -80},
                                         {39, "2/4", 2, 40, 1, -1560},
                                         {40, "2/4", 2, 0, 1, -1600},
                                         {41, "3/4", 3, 1560, 2, -40},
                                         {80, "3/4", 3, 0, 2, -1600},
                                         {120, "4/4", 4, 0, 3, -1600},
                                         {130, "4/4", 4, 0, 3, -1600}}) {
    run(right_held, row.frame - frames_run);
    frames_run = row.frame;
    SCOPED_TRACE(row.frame);
    EXPECT_EQ(show.slide_position(), row.counter);
    expect_on_screen(row.current_number, row.current_x, row.last_number, row.last_x);
  }
}

// The counter picture itself, not just its text, must switch on the frame the change starts.
TEST_F(HelperTest, TheCounterShowsTheNewNumberOnTheFirstFrameOfAChange) {
  show.update(no_keys, 1600);
  EXPECT_TRUE(same_pixels(*show.slide_position_text, *fonts::render_text(*font, "1/4", Colour{255, 255, 255})));
  show.update(right_held, 1600);
  EXPECT_TRUE(same_pixels(*show.slide_position_text, *fonts::render_text(*font, "2/4", Colour{255, 255, 255})));
}

TEST_F(HelperTest, LeftMirrorsRightAndNeitherGoesPastTheEnds) {
  run(left_held, 5);
  expect_on_screen(1, 0, 1, 0);
  run(right_held, 120);
  run(right_held, 5);
  expect_on_screen(4, 0, 3, -1600);

  run(left_held, 1);
  expect_on_screen(3, -1560, 4, 40);
  run(left_held, 39);
  expect_on_screen(3, 0, 4, 1600);
  EXPECT_EQ(show.slide_position(), "3/4");
}

TEST_F(HelperTest, KeysDuringAChangeAreIgnoredAndAKeyStillHeldStartsTheNext) {
  run(right_held, 1);
  run(left_held, 20);   // the opposite arrow mid-change
  run(right_held, 5);   // a tap that ends before the change does
  run(no_keys, 14);
  expect_on_screen(2, 0, 1, -1600);
  run(no_keys, 10);
  expect_on_screen(2, 0, 1, -1600);

  run(right_held, 1);
  expect_on_screen(3, 1560, 2, -40);
  run(left_held, 39);
  expect_on_screen(3, 0, 2, -1600);
  run(left_held, 1);  // held through the arrival: the next change starts on the following frame
  expect_on_screen(2, -1560, 3, 40);
}

TEST_F(HelperTest, BothArrowsPageToTheEndAndThenSwingBetweenTheLastTwo) {
  run(both_held, 120);
  expect_on_screen(4, 0, 3, -1600);
  run(both_held, 1);
  expect_on_screen(3, -1560, 4, 40);
  run(both_held, 39);
  run(both_held, 1);
  expect_on_screen(4, 1560, 3, -40);
  run(both_held, 39);
  expect_on_screen(4, 0, 3, -1600);
}

// A width that 40 does not divide: the last step is short for both, and they stay one window apart.
TEST(HelperNarrowWindow, SlidesStayOneWindowApartAndArriveTogether) {
  Font font = fonts::open_font("Arialblack", 46);
  helper::Slideshow show{made_up_pictures(), *font, 100, 50};
  struct Row {
    int incoming_x, outgoing_x;
  };
  for (const Row& row : std::vector<Row>{{60, -40}, {20, -80}, {0, -100}}) {
    show.update(right_held, 100);
    EXPECT_EQ(show.slides[1].x, row.incoming_x);
    EXPECT_EQ(show.slides[0].x, row.outgoing_x);
  }
}

TEST_F(HelperTest, TheXLeavesAtOnceEvenMidChangeAndTheMotionResumesOnReturn) {
  run(right_held, 10);
  Input on_x = mouse_at(1560, 30, true);
  EXPECT_EQ(show.update(on_x, 1600), SceneEvent::Exit);
  expect_on_screen(2, 1160, 1, -440);
  run(no_keys, 1);
  expect_on_screen(2, 1120, 1, -480);
}

TEST_F(HelperTest, AButtonHeldElsewhereAndMovedOntoTheXLeaves) {
  EXPECT_EQ(show.update(mouse_at(800, 450, true), 1600), SceneEvent::None);
  EXPECT_EQ(show.update(mouse_at(1540, 59, true), 1600), SceneEvent::Exit);
}

TEST_F(HelperTest, DrawsBothMovingSlidesThenTheXAndTheCounter) {
  Picture window = picture::blank(1600, 900);
  show.update(no_keys, 1600);
  show.draw(*window);
  EXPECT_TRUE(has_colour(*window, 800, 450, slide_colours[0]));
  EXPECT_TRUE(has_colour(*window, 1545, 15, x_colour));

  show.update(right_held, 1600);
  show.draw(*window);
  EXPECT_TRUE(has_colour(*window, 1559, 450, slide_colours[0]));
  EXPECT_TRUE(has_colour(*window, 1560, 450, slide_colours[1]));
  EXPECT_TRUE(has_colour(*window, 1545, 15, x_colour));  // over the incoming slide

  // The white counter at (20, 10) covers some of the slide there.
  bool counter_seen = false;
  for (int y = 10; y < 10 + show.slide_position_text->h && !counter_seen; ++y)
    for (int x = 20; x < 20 + show.slide_position_text->w && !counter_seen; ++x)
      counter_seen = has_colour(*window, x, y, Colour{255, 255, 255});
  EXPECT_TRUE(counter_seen);
}

// Today's straightforward frame: white, the moving pages (or the one at rest) blended where
// their slides stand, then the X and the counter as the slideshow draws them.
Picture straightforward_frame(const helper::Slideshow& show, const std::vector<Picture>& pages, int width, int height) {
  Picture frame = picture::blank(width, height);
  picture::fill(*frame, Colour{255, 255, 255});
  const auto page = [&](int index) -> const SDL_Surface& { return *pages[static_cast<std::size_t>(index)]; };
  const helper::Slide& current = show.slides[show.slide_index];
  if (current.x != 0) {
    const helper::Slide& outgoing = show.slides[show.last_slide_index];
    reference::draw_blended(*frame, page(show.last_slide_index), outgoing.x, outgoing.y);
  }
  reference::draw_blended(*frame, page(show.slide_index), current.x, current.y);
  show.exit_button.draw(*frame);
  reference::draw_blended(*frame, *show.slide_position_text, 20, 10);
  return frame;
}

// Every frame of paging to the end and back, with opaque slides, with a slide that lets the
// background through, and in a window narrower than the slides were made for.
TEST(HelperDrawing, EveryFrameIsTheStraightforwardDrawingToThePixel) {
  const Font font = fonts::open_font("Arialblack", 46);
  struct Case {
    const char* name;
    bool see_through_slide;
    int window_width;
  };
  for (const Case& c : {Case{"opaque slides", false, 1600}, Case{"a see-through slide", true, 1600},
                        Case{"a narrower window", false, 1200}}) {
    helper::Pictures pictures = made_up_pictures();
    if (c.see_through_slide) {
      SDL_Rect hole{2, 2, 4, 4};
      SDL_FillRect(pictures.images[1].get(), &hole, SDL_MapRGBA(pictures.images[1]->format, 0, 0, 0, 0));
    }
    // The pages at the window's size, as the slides show them.
    std::vector<Picture> pages;
    for (const Picture& image : pictures.images) pages.push_back(picture::resized(*image, 1600, 900));
    helper::Slideshow show{std::move(pictures), *font, 1600, 900};
    Picture window = picture::blank(c.window_width, 900);
    for (int frame = 0; frame < 300; ++frame) {
      show.update(frame < 150 ? right_held : left_held, c.window_width);
      if (frame % 7 != 0) continue;  // every offset of a change comes round, at a seventh of the cost
      show.draw(*window);
      ASSERT_TRUE(reference::same_pixels(*straightforward_frame(show, pages, c.window_width, 900), *window))
          << c.name << ", frame " << frame;
    }
  }
}

TEST_F(HelperTest, AtRestOnlyTheCurrentSlideIsDrawn) {
  run(right_held, 40);
  show.slides[0].x = -800;  // would show on the left half if it were drawn
  Picture window = picture::blank(1600, 900);
  show.draw(*window);
  EXPECT_TRUE(has_colour(*window, 100, 450, slide_colours[1]));
}

}  // namespace

// The unit's own start-up loading with the game's art: a slideshow made from it shows, in its
// first frame, what one made from the same pictures with the counter's font, "Arialblack" at
// 46, opened by hand, shows.
TEST(HelperUnit, FirstFrameShowsOneOfFourInTheCountersFont) {
  helper::Assets assets = helper::load_assets();
  helper::Slideshow show{std::move(assets.pictures), *assets.font, 1600, 900};
  Picture shown = picture::blank(1600, 900);
  EXPECT_EQ(show.update(mouse_at(800, 450), 1600), SceneEvent::None);
  show.draw(*shown);

  Font font = fonts::open_font("Arialblack", 46);
  helper::Slideshow expected_show{helper::load_pictures(), *font, 1600, 900};
  Picture expected = picture::blank(1600, 900);
  expected_show.update(mouse_at(800, 450), 1600);
  expected_show.draw(*expected);

  EXPECT_TRUE(same_pixels(*shown, *expected));
}

// The pages start-up leaves pending are decoded in the slices the main loop gives, a few rows
// each, and each slide takes its page once it is whole.
TEST(HelperUnit, PendingPagesAreMadeSliceBySlice) {
  helper::Assets assets = helper::load_assets();
  helper::Slideshow show{std::move(assets.pictures), *assets.font, 1600, 900};
  ASSERT_FALSE(show.slides[0].made());
  show.make_pages(PendingPicture::Clock::time_point::min());
  EXPECT_FALSE(show.slides[3].made()) << "one slice makes a few rows of the first page only";
  for (int slice = 0; slice < 10000 && !show.slides[3].made(); ++slice) show.make_pages(PendingPicture::Clock::time_point::min());
  for (const helper::Slide& slide : show.slides) {
    ASSERT_TRUE(slide.made());
    EXPECT_EQ(slide.width(), 1600);
    EXPECT_EQ(slide.height(), 900);
  }
}
