#include <gtest/gtest.h>

#include "screens/bsod.hpp"

namespace {

TEST(CrashScreen, GivesWayOnTheThreeHundredAndFirstUpdate) {
  PictureScreen screen = bsod::initialize(160, 90);
  for (int visit = 0; visit < 2; ++visit) {  // every entry starts a fresh count
    screen.ticker = 0;
    for (int frame = 1; frame <= 300; ++frame) ASSERT_EQ(bsod::update(screen, 0), SceneEvent::None) << frame;
    EXPECT_EQ(bsod::update(screen, 0), SceneEvent::Exit);
  }
}

TEST(CrashScreen, AnyKeyEndsItAtOnceTabLeadsToTheBoard) {
  PictureScreen screen = bsod::initialize(160, 90);
  for (SDL_Keycode key : {SDLK_SPACE, SDLK_F11, SDLK_a, SDLK_e, SDLK_TAB}) {
    screen.ticker = 0;
    EXPECT_EQ(bsod::update(screen, key), key == SDLK_TAB ? SceneEvent::Switch : SceneEvent::Exit) << key;
    EXPECT_EQ(screen.ticker, 1);
  }
}

}  // namespace
