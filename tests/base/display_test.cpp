// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/display.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "base/picture.hpp"

namespace {

struct FitCase {
  WindowSize usable;
  WindowSize borders;
  WindowSize expected;
};

TEST(Display, WindowSizeIsTheFrameWhereItFitsElseTheLargest16To9ThatDoes) {
  const FitCase cases[] = {
      {{1920, 1080}, {}, {1600, 900}},
      {{1920, 1080}, {2, 21}, {1600, 900}},
      {{1600, 900}, {}, {1600, 900}},     // exactly room for it
      {{1600, 900}, {2, 21}, {1552, 873}},  // the title bar takes the room
      {{1366, 768}, {}, {1360, 765}},
      {{1366, 728}, {2, 21}, {1248, 702}},  // a laptop with a panel and a title bar
      {{1024, 768}, {}, {1024, 576}},
      {{1280, 1024}, {}, {1280, 720}},    // width decides
      {{3000, 800}, {}, {1408, 792}},     // height decides
      {{100, 100}, {}, {320, 180}},       // never below the smallest step
  };
  for (const FitCase& c : cases) {
    EXPECT_EQ(fitting_window_size(c.usable, c.borders), c.expected)
        << c.usable.width << "x" << c.usable.height << " with borders " << c.borders.width << "x" << c.borders.height;
  }
}

TEST(Display, FullScreenShowsTheWholeFrameAndWindowedModeRestoresItsSize) {
  Display display("hotfix test");
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const WindowSize opened = fitting_window_size({usable.w, usable.h});
  int w = 0, h = 0;
  SDL_GetWindowSize(display.window(), &w, &h);
  EXPECT_EQ(w, opened.width);
  EXPECT_EQ(h, opened.height);

  display.toggle_fullscreen();
  EXPECT_TRUE(display.fullscreen());
  display.present();
  SDL_GetWindowSize(display.window(), &w, &h);
  // The frame keeps its aspect: the mouse at the screen's centre is at the frame's centre.
  SDL_WarpMouseInWindow(display.window(), w / 2, h / 2);
  SDL_PumpEvents();
  const Input centred = display.snapshot();
  EXPECT_NEAR(centred.mouse_x, Display::width / 2, 2);
  EXPECT_NEAR(centred.mouse_y, Display::height / 2, 2);

  // Just above the picture, in the letterbox bar: outside the frame, not on its top row.
  const int bar = (h - w * Display::height / Display::width) / 2;
  if (bar > 0) {
    SDL_WarpMouseInWindow(display.window(), w / 2, bar - 1);
    SDL_PumpEvents();
    EXPECT_LT(display.snapshot().mouse_y, 0);
  }

  display.toggle_fullscreen();
  EXPECT_FALSE(display.fullscreen());
  SDL_GetWindowSize(display.window(), &w, &h);
  EXPECT_EQ(w, opened.width);
  EXPECT_EQ(h, opened.height);
}

TEST(Display, MouseIsReadInFrameCoordinatesInAWindow) {
  // The test display may be smaller than the frame: the window then shows it scaled.
  Display display("hotfix test");
  int w = 0, h = 0;
  SDL_GetWindowSize(display.window(), &w, &h);
  SDL_WarpMouseInWindow(display.window(), w * 2 / 5, h * 5 / 9);
  SDL_PumpEvents();
  const Input input = display.snapshot();
  EXPECT_NEAR(input.mouse_x, 640, Display::width / w + 1);
  EXPECT_NEAR(input.mouse_y, 500, Display::height / h + 1);
  EXPECT_FALSE(input.left_button);
}

}  // namespace

namespace {

// The frame's left half red, its right half blue, with a green top row.
void paint_halves(SDL_Surface& frame) {
  SDL_Rect left{0, 0, frame.w / 2, frame.h}, right{frame.w / 2, 0, frame.w - frame.w / 2, frame.h};
  SDL_Rect top{0, 0, frame.w, 1};
  SDL_FillRect(&frame, &left, SDL_MapRGB(frame.format, 255, 0, 0));
  SDL_FillRect(&frame, &right, SDL_MapRGB(frame.format, 0, 0, 255));
  SDL_FillRect(&frame, &top, SDL_MapRGB(frame.format, 0, 255, 0));
}

SDL_Color screen_pixel(SDL_Window* window, int x, int y) {
  return picture::pixel_at(*SDL_GetWindowSurface(window), x, y);
}

void expect_colour(SDL_Color actual, Uint8 r, Uint8 g, Uint8 b) {
  EXPECT_EQ(actual.r, r);
  EXPECT_EQ(actual.g, g);
  EXPECT_EQ(actual.b, b);
}

TEST(Display, WithoutAGpuTheFrameGoesStraightIntoTheWindowSurface) {
  Display display("hotfix test");  // SDL's dummy video driver has no accelerated renderer
  EXPECT_EQ(display.presenter(), "window surface");
  paint_halves(display.frame());
  display.present();
  // The test display may be smaller than the frame: the window shows it scaled.
  int w = 0, h = 0;
  SDL_GetWindowSize(display.window(), &w, &h);
  expect_colour(screen_pixel(display.window(), 0, 0), 0, 255, 0);
  expect_colour(screen_pixel(display.window(), w / 2 - 1, h / 2), 255, 0, 0);
  expect_colour(screen_pixel(display.window(), w / 2, h - 1), 0, 0, 255);

  // Full screen: stretched with its aspect kept, black bars where the screen's aspect differs.
  display.toggle_fullscreen();
  SDL_PumpEvents();
  display.present();
  const SDL_Surface& screen = *SDL_GetWindowSurface(display.window());
  ASSERT_NE(screen.w, Display::width);
  const int picture_height = screen.w * Display::height / Display::width;
  const int bar = (screen.h - picture_height) / 2;
  expect_colour(screen_pixel(display.window(), screen.w / 4, screen.h / 2), 255, 0, 0);
  expect_colour(screen_pixel(display.window(), screen.w * 3 / 4, screen.h / 2), 0, 0, 255);
  expect_colour(screen_pixel(display.window(), screen.w / 2, bar), 0, 255, 0);
  if (bar > 0) expect_colour(screen_pixel(display.window(), screen.w / 2, bar - 1), 0, 0, 0);
}

TEST(Display, AWindowTheFramesSizeIsDrawnIntoStraight) {
  Display display("hotfix test");
  SDL_SetWindowSize(display.window(), Display::width, Display::height);
  SDL_PumpEvents();
  SDL_Surface& frame = display.frame();
  ASSERT_EQ(SDL_GetWindowSurface(display.window())->w, Display::width);
  EXPECT_EQ(frame.pixels, SDL_GetWindowSurface(display.window())->pixels) << "the frame is the window's own pixels";
  paint_halves(frame);
  display.present();
  expect_colour(screen_pixel(display.window(), 0, 0), 0, 255, 0);
  expect_colour(screen_pixel(display.window(), Display::width / 2 - 1, 450), 255, 0, 0);
  expect_colour(screen_pixel(display.window(), Display::width / 2, 450), 0, 0, 255);

  // A smaller window: the frame is a picture of its own again, shown scaled.
  SDL_SetWindowSize(display.window(), Display::width / 2, Display::height / 2);
  SDL_PumpEvents();
  SDL_Surface& own = display.frame();
  EXPECT_EQ(own.w, Display::width);
  EXPECT_NE(own.pixels, SDL_GetWindowSurface(display.window())->pixels);
  paint_halves(own);
  display.present();
  expect_colour(screen_pixel(display.window(), Display::width / 4 - 1, 200), 255, 0, 0);
  expect_colour(screen_pixel(display.window(), Display::width / 4, 200), 0, 0, 255);

  // The frame's size again: straight into the window's pixels once more.
  SDL_SetWindowSize(display.window(), Display::width, Display::height);
  SDL_PumpEvents();
  SDL_Surface& again = display.frame();
  EXPECT_EQ(again.pixels, SDL_GetWindowSurface(display.window())->pixels);
  paint_halves(again);
  display.present();
  expect_colour(screen_pixel(display.window(), Display::width / 2 - 1, 450), 255, 0, 0);
  expect_colour(screen_pixel(display.window(), Display::width / 2, 450), 0, 0, 255);
}

// Frames drawn and shown, the events taken after each, until the frame is said to hold the
// last one shown (the window's own events at its opening come first); whether it came to.
bool settled(Display& display) {
  for (int frame = 0; frame < 10; ++frame) {
    if (display.holds_last_frame()) return true;
    paint_halves(display.frame());
    display.present(true);
    display.take_events();
  }
  return false;
}

TEST(Display, TheFrameHoldsTheLastOneShownOnlyWhileTheWindowStaysAsItWas) {
  Display display("hotfix test");
  EXPECT_FALSE(display.holds_last_frame()) << "nothing shown yet";
  for (const bool full_screen_size : {false, true}) {
    SDL_SetWindowSize(display.window(), Display::width / (full_screen_size ? 1 : 2), Display::height / (full_screen_size ? 1 : 2));
    display.take_events();
    EXPECT_FALSE(display.holds_last_frame()) << "a resized window";
    ASSERT_TRUE(settled(display));
    // A frame not drawn leaves what the window shows as it was.
    display.present(false);
    EXPECT_TRUE(display.holds_last_frame());
    expect_colour(screen_pixel(display.window(), 2, 20), 255, 0, 0);
  }
  display.toggle_fullscreen();
  EXPECT_FALSE(display.holds_last_frame()) << "full screen";
  ASSERT_TRUE(settled(display));
  display.toggle_fullscreen();
  EXPECT_FALSE(display.holds_last_frame()) << "back from full screen";
}

TEST(Display, SdlRenderDriverForcesTheRenderer) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  {
    Display display("hotfix test");
    EXPECT_EQ(display.presenter(), "software");
    paint_halves(display.frame());
    display.present();  // the software renderer draws into the same window surface
    expect_colour(screen_pixel(display.window(), 10, 10), 255, 0, 0);
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

}  // namespace

namespace {

// A tap: pressed and let go among the events of one frame.
void push_tap(Uint32 down, Uint32 up, const std::function<void(SDL_Event&)>& fill) {
  for (Uint32 type : {down, up}) {
    SDL_Event event{};
    event.type = type;
    fill(event);
    SDL_PushEvent(&event);
  }
}

TEST(Display, ALeftClickWithinOneFrameReadsAsHeldInTheNextSnapshotOnly) {
  Display display("hotfix test");
  display.take_events();
  display.snapshot();
  push_tap(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, [](SDL_Event& event) { event.button.button = SDL_BUTTON_LEFT; });
  display.take_events();
  EXPECT_TRUE(display.snapshot().left_button);
  display.take_events();
  EXPECT_FALSE(display.snapshot().left_button) << "one tap, one frame";

  push_tap(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, [](SDL_Event& event) { event.button.button = SDL_BUTTON_RIGHT; });
  display.take_events();
  EXPECT_FALSE(display.snapshot().left_button) << "the right button plays no part";
}

TEST(Display, APadButtonTappedWithinOneFrameReadsAsDownInTheNextSnapshotOnly) {
  Display display("hotfix test");
  display.take_events();
  display.snapshot();
  push_tap(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP,
           [](SDL_Event& event) { event.cbutton.button = SDL_CONTROLLER_BUTTON_A; });
  display.take_events();
  EXPECT_TRUE(display.snapshot().pad.is_down(SDL_CONTROLLER_BUTTON_A));
  display.take_events();
  EXPECT_FALSE(display.snapshot().pad.is_down(SDL_CONTROLLER_BUTTON_A));
}

}  // namespace
