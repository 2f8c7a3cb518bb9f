#include "base/display.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Display, FullScreenShowsTheWholeFrameAndWindowedModeRestoresItsSize) {
  Display display("hotfix test");
  int w = 0, h = 0;
  SDL_GetWindowSize(display.window(), &w, &h);
  EXPECT_EQ(w, Display::width);
  EXPECT_EQ(h, Display::height);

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
  EXPECT_EQ(w, Display::width);
  EXPECT_EQ(h, Display::height);
}

TEST(Display, MouseIsReadInFrameCoordinatesInAWindow) {
  Display display("hotfix test");
  SDL_WarpMouseInWindow(display.window(), 640, 500);
  SDL_PumpEvents();
  const Input input = display.snapshot();
  EXPECT_EQ(input.mouse_x, 640);
  EXPECT_EQ(input.mouse_y, 500);
  EXPECT_FALSE(input.left_button);
}

}  // namespace
