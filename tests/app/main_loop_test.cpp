#include "app/main_loop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/audio.hpp"
#include "base/cursor.hpp"
#include "base/music.hpp"
#include "base/param_map.hpp"
#include "app/startup.hpp"
#include "platformer/platformer.hpp"
#include "screens/bsod.hpp"
#include "screens/ending.hpp"

namespace {

class MainLoopTest : public testing::Test {
 protected:
  // Start-up loading runs once per binary, inside a test so that a failure fails that test.
  static bool load_once() {
    static const bool loaded = (load_startup_assets(), true);
    return loaded;
  }

  MainLoopTest() : assets_loaded(load_once()), frame(picture::blank(1600, 900)), loop(1600, 900) {
    loop.toggle_fullscreen = [this] { ++fullscreen_toggles; };
  }

  void frame_step() { loop.update_and_draw(*frame); }

  // One frame whose input is the mouse at (x, y) with the left button held.
  void click_at(int x, int y) {
    loop.input.mouse_x = x;
    loop.input.mouse_y = y;
    loop.input.left_button = true;
    frame_step();
    loop.input.left_button = false;
  }

  void press(SDL_Keycode key) { loop.handle_events({{InputEvent::Kind::KeyDown, key, false}}); }

  static bool music_is(Track track, double volume) {
    return audio::music_state().path == music::track_path(track) && audio::music_state().volume == volume;
  }

  bool assets_loaded;
  Picture frame;
  MainLoop loop;
  int fullscreen_toggles = 0;
};

TEST_F(MainLoopTest, StartsInTheMenuWithAnEmptyMapAndNoKey) {
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
  EXPECT_TRUE(loop.param.empty());
  EXPECT_EQ(loop.key, 0);
  EXPECT_TRUE(loop.run);
  EXPECT_TRUE(music_is(Track::Menu, 0.2));
}

TEST_F(MainLoopTest, LastKeyOfTheFrameWinsRepeatsAreIgnoredAndTheKeyLastsOneFrame) {
  loop.handle_events({{InputEvent::Kind::KeyDown, SDLK_a, false},
                      {InputEvent::Kind::KeyDown, SDLK_d, false},
                      {InputEvent::Kind::KeyDown, SDLK_a, true}});
  EXPECT_EQ(loop.key, SDLK_d);
  frame_step();
  EXPECT_EQ(loop.key, 0);
}

TEST_F(MainLoopTest, EscInTheMenuChangesNothingButIsPassedOn) {
  const int changes = audio::music_state().changes;
  press(SDLK_ESCAPE);
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
  EXPECT_EQ(audio::music_state().changes, changes);
  EXPECT_EQ(loop.key, SDLK_ESCAPE);
}

TEST_F(MainLoopTest, EscFromEveryOtherSceneRestartsTheMenuTheme) {
  for (Scene scene : {Scene::HELPER, Scene::GAME, Scene::DEV, Scene::BSOD}) {
    loop.scene = scene;
    const int changes = audio::music_state().changes;
    press(SDLK_ESCAPE);
    EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
    EXPECT_EQ(audio::music_state().changes, changes + 1);
    EXPECT_TRUE(music_is(Track::Menu, 0.2));
  }
}

TEST_F(MainLoopTest, F11TogglesFullScreenAndReachesTheNextUpdate) {
  loop.scene = Scene::BSOD;
  bsod::screen().ticker = 0;
  press(SDLK_F11);
  EXPECT_EQ(fullscreen_toggles, 1);
  EXPECT_EQ(loop.key, SDLK_F11);
  frame_step();  // any key ends the crash screen
  EXPECT_EQ(loop.scene, Scene::GAME);
}

TEST_F(MainLoopTest, MMutesAndUnmutesEverythingAndSaysSoForAMoment) {
  loop.scene = Scene::GAME;
  frame_step();
  const SDL_Color sky = picture::pixel_at(*frame, 800, Notice::top + 2);
  press(SDLK_m);
  EXPECT_TRUE(audio::muted());
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_Volume(0, -1), 0) << "the effects' channels too";
  EXPECT_EQ(loop.key, SDLK_m) << "passed on like every key";
  frame_step();
  EXPECT_EQ(loop.notice.text(), "SOUND OFF (M)");
  const SDL_Color shown = picture::pixel_at(*frame, 800, Notice::top + 2);
  EXPECT_NE(std::tie(shown.r, shown.g, shown.b), std::tie(sky.r, sky.g, sky.b)) << "the notice at the top";

  // A music change while muted stays silent.
  press(SDLK_ESCAPE);
  EXPECT_TRUE(music_is(Track::Menu, 0.2));
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);

  for (int frame_number = 1; frame_number < Notice::shown_frames; ++frame_number) frame_step();
  EXPECT_FALSE(loop.notice.showing()) << "gone after a second and a half";

  press(SDLK_m);
  EXPECT_FALSE(audio::muted());
  EXPECT_EQ(Mix_VolumeMusic(-1), audio::mixer_volume(0.2));
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(loop.notice.text(), "SOUND ON");
}

TEST_F(MainLoopTest, GamepadPressesGoTheWayKeyPressesGo) {
  loop.scene = Scene::GAME;
  loop.input.pad.press(SDL_CONTROLLER_BUTTON_BACK);
  loop.apply_gamepad();
  EXPECT_EQ(loop.key, SDLK_TAB);
  frame_step();
  ASSERT_EQ(loop.scene, Scene::DEV);
  loop.apply_gamepad();  // still held: no second press
  EXPECT_EQ(loop.key, 0);

  loop.input.pad = PadState{};
  loop.input.pad.press(SDL_CONTROLLER_BUTTON_START);
  loop.apply_gamepad();
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU) << "Start is ESC";
  EXPECT_TRUE(music_is(Track::Menu, 0.2));
}

TEST_F(MainLoopTest, InTheMenuTheGamepadMovesThePointer) {
  std::vector<std::pair<int, int>> moves;
  loop.move_pointer = [&moves](int x, int y) { moves.emplace_back(x, y); };
  loop.input.mouse_x = 1595;
  loop.input.mouse_y = 300;
  loop.input.pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  loop.input.pad.press(SDL_CONTROLLER_BUTTON_A);
  loop.apply_gamepad();
  EXPECT_EQ(loop.input.mouse_x, 1599) << "kept inside the picture";
  EXPECT_EQ(loop.input.mouse_y, 300);
  EXPECT_TRUE(loop.input.left_button);
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{1599, 300}}));
}

TEST_F(MainLoopTest, WindowCloseEndsTheLoopAfterTheRemainingEvents) {
  loop.handle_events({{InputEvent::Kind::Quit, 0, false}, {InputEvent::Kind::KeyDown, SDLK_q, false}});
  EXPECT_FALSE(loop.run);
  EXPECT_EQ(loop.key, SDLK_q);
}

TEST_F(MainLoopTest, MenuButtonsLeadToTheGameTheHelpAndTheEnd) {
  cursor::set(CursorShape::Hand);
  click_at(800, 530);  // Start
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_TRUE(music_is(Track::Platformer, 0.2));
  EXPECT_EQ(cursor::current(), CursorShape::Arrow);

  loop.scene = Scene::MAIN_MENU;
  const int changes = audio::music_state().changes;
  click_at(400, 530);  // Help
  EXPECT_EQ(loop.scene, Scene::HELPER);
  EXPECT_EQ(audio::music_state().changes, changes);  // help keeps the menu theme

  loop.scene = Scene::MAIN_MENU;
  click_at(1100, 530);  // Quit
  EXPECT_FALSE(loop.run);
}

TEST_F(MainLoopTest, TheHelpScreensXReturnsToTheMenu) {
  loop.scene = Scene::HELPER;
  click_at(1600 - 15, 15);
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
}

// The scene current at the start of a frame draws it, even when its event changes the scene.
TEST_F(MainLoopTest, TheFrameOfAChangeStillShowsTheSceneItBeganIn) {
  const auto board_background = [this] {
    const SDL_Color c = picture::pixel_at(*frame, 5, 5);
    return c.r == 44 && c.g == 47 && c.b == 63;
  };
  loop.scene = Scene::GAME;
  press(SDLK_TAB);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::DEV);
  EXPECT_FALSE(board_background());
  frame_step();
  EXPECT_TRUE(board_background());
}

TEST_F(MainLoopTest, TabSwitchesModesAndLeavingDeveloperModeHandsOverTheBoard) {
  loop.scene = Scene::GAME;
  loop.param = *parse_param_map("{'vel': 3}");
  press(SDLK_TAB);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::DEV);
  EXPECT_TRUE(music_is(Track::Developer, 0.1));

  press(SDLK_e);  // E reports the board but leaves the game's map alone
  testing::internal::CaptureStdout();
  frame_step();
  const std::string e_report = testing::internal::GetCapturedStdout();
  EXPECT_NE(e_report.find("{}\n"), std::string::npos);
  EXPECT_EQ(to_text(loop.param), "{'vel': 3}");

  press(SDLK_TAB);
  testing::internal::CaptureStdout();
  frame_step();
  const std::string tab_report = testing::internal::GetCapturedStdout();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_TRUE(music_is(Track::Platformer, 0.2));
  EXPECT_TRUE(loop.param.empty());  // the starting puzzle sets nothing
  EXPECT_EQ(tab_report, e_report);
}

TEST_F(MainLoopTest, CrashScreenEndsOnItsOwnAfter301Frames) {
  loop.scene = Scene::BSOD;
  bsod::screen().ticker = 0;
  for (int frame_number = 1; frame_number <= 300; ++frame_number) {
    frame_step();
    ASSERT_EQ(loop.scene, Scene::BSOD) << frame_number;
  }
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
}

TEST_F(MainLoopTest, DeathShowsTheCrashScreenAndItsEndRestartsTheSameLevel) {
  loop.scene = Scene::GAME;
  platformer::scene().level = 2;
  platformer::initialize(1600, 900);
  platformer::scene().player.x = 777;
  platformer::scene().player.alive = false;
  bsod::screen().ticker = 123;
  frame_step();
  EXPECT_EQ(loop.scene, Scene::BSOD);
  EXPECT_EQ(bsod::screen().ticker, 0);
  press(SDLK_SPACE);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(platformer::scene().level, 2);
  EXPECT_TRUE(platformer::scene().player.alive);
  EXPECT_EQ(platformer::scene().player.x, 0);
}

TEST_F(MainLoopTest, RInTheGameStartsTheLevelAgainWithoutTheCrashScreen) {
  loop.scene = Scene::GAME;
  loop.param = *parse_param_map("{'jump': 2}");
  platformer::scene().level = 2;
  platformer::initialize(1600, 900);
  platformer::scene().player.x = 777;
  platformer::scene().player.coin_counter = 3;
  // The last key of a frame wins: R followed by another key restarts nothing.
  loop.handle_events({{InputEvent::Kind::KeyDown, SDLK_r, false}, {InputEvent::Kind::KeyDown, SDLK_a, false}});
  frame_step();
  EXPECT_NE(platformer::scene().player.x, 0);
  const int changes = audio::music_state().changes;
  press(SDLK_r);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME) << "no crash screen";
  EXPECT_EQ(platformer::scene().level, 2);
  EXPECT_EQ(platformer::scene().player.x, 0);
  EXPECT_EQ(platformer::scene().player.coin_counter, 0);
  EXPECT_EQ(loop.param, *parse_param_map("{'jump': 2}")) << "the rules stay as the board made them";
  EXPECT_EQ(audio::music_state().changes, changes) << "the level's music plays on";
}

TEST_F(MainLoopTest, RIsAnyKeyOnTheCrashScreen) {
  loop.scene = Scene::GAME;
  platformer::scene().level = 2;
  platformer::initialize(1600, 900);
  platformer::scene().player.alive = false;
  frame_step();
  ASSERT_EQ(loop.scene, Scene::BSOD);
  press(SDLK_r);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(platformer::scene().level, 2);
  EXPECT_TRUE(platformer::scene().player.alive);
}

// Rules so strong that gravity pulls the blob through the floor within a few frames of every
// restart: TAB on the crash screen is the way back to the board.
class DeadlyRules : public MainLoopTest, public testing::WithParamInterface<int> {
 protected:
  // Frames of play until the crash screen shows (at most a second).
  int frames_until_crash() {
    for (int frame_number = 1; frame_number <= 60; ++frame_number) {
      frame_step();
      if (loop.scene == Scene::BSOD) return frame_number;
    }
    return 0;
  }
};

TEST_P(DeadlyRules, TabOnTheCrashScreenRestartsTheLevelInDeveloperMode) {
  loop.param = *parse_param_map("{'jump': " + std::to_string(GetParam()) + "}");
  loop.scene = Scene::GAME;
  platformer::scene().level = 1;
  platformer::initialize(1600, 900);
  ASSERT_GT(frames_until_crash(), 0);
  // Any other key restarts straight into the next death.
  press(SDLK_SPACE);
  frame_step();
  ASSERT_EQ(loop.scene, Scene::GAME);
  ASSERT_GT(frames_until_crash(), 0);

  press(SDLK_TAB);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::DEV);
  EXPECT_TRUE(music_is(Track::Developer, 0.1));
  EXPECT_TRUE(platformer::scene().player.alive) << "the level restarted";
  EXPECT_EQ(platformer::scene().player.x, 0);

  // Leaving the board (the starting puzzle sets nothing) returns to that fresh level, where
  // the blob now lives.
  press(SDLK_TAB);
  testing::internal::CaptureStdout();
  frame_step();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(loop.scene, Scene::GAME);
  EXPECT_TRUE(music_is(Track::Platformer, 0.2));
  EXPECT_EQ(frames_until_crash(), 0);
  EXPECT_TRUE(platformer::scene().player.on_ground);
}

// 211 is three of the starting puzzle's digits; 22110 the largest factor a board makes. (A
// level starts with the blob on its floor, so a smaller factor only pins it there.)
INSTANTIATE_TEST_SUITE_P(MainLoopTest, DeadlyRules, testing::Values(211, 22110));

TEST_F(MainLoopTest, TheDoorLoadsTheNextLevelAndTheLastOneEndsInTheClosingScreen) {
  loop.scene = Scene::GAME;
  platformer::scene().player.win = true;
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(platformer::scene().level, 2);
  EXPECT_FALSE(platformer::scene().player.win);

  int last = 2;
  while (platformer::level_exists(last + 1)) ++last;
  platformer::scene().level = last;
  platformer::scene().player.win = true;
  frame_step();
  EXPECT_EQ(loop.scene, Scene::ENDING);
  EXPECT_TRUE(music_is(Track::Menu, 0.2));
  EXPECT_EQ(platformer::scene().level, 1);  // Start begins the campaign again

  press(SDLK_SPACE);  // too early: a press meant for the last jump does not skip the screen
  frame_step();
  EXPECT_EQ(loop.scene, Scene::ENDING);
  for (int frame_number = 0; frame_number < ending::ignore_keys_frames; ++frame_number) frame_step();
  press(SDLK_SPACE);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
}

TEST_F(MainLoopTest, TheClosingScreenLeavesByItselfAfterTenSeconds) {
  loop.scene = Scene::ENDING;
  ending::screen().ticker = 0;
  for (int frame_number = 1; frame_number <= ending::show_frames; ++frame_number) {
    frame_step();
    ASSERT_EQ(loop.scene, Scene::ENDING) << frame_number;
  }
  frame_step();
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
}

// The whole road of a rule change: from the starting puzzle the avatar builds "Jump = 2",
// TAB hands the board to the game, and the blob jumps twice as high as before.
class HandoffTest : public MainLoopTest {
 protected:
  // Frames of standing on level 1's floor, then one jump; the height climbed at the apex.
  std::int64_t jump_height() {
    loop.input = Input{};
    for (int frame_number = 0; frame_number < 60; ++frame_number) frame_step();
    EXPECT_TRUE(platformer::scene().player.on_ground);
    const std::int64_t floor_y = platformer::scene().player.y;
    std::int64_t highest = floor_y;
    loop.input.hold(SDLK_SPACE);
    frame_step();
    loop.input = Input{};
    for (int frame_number = 0; frame_number < 120; ++frame_number) {
      frame_step();
      highest = std::min(highest, platformer::scene().player.y);
    }
    return floor_y - highest;
  }
};

TEST_F(HandoffTest, BuildingJumpEqualsTwoDoublesTheJump) {
  loop.scene = Scene::GAME;
  const std::int64_t plain_jump = jump_height();
  EXPECT_EQ(plain_jump, 280);

  press(SDLK_TAB);
  frame_step();
  ASSERT_EQ(loop.scene, Scene::DEV);
  for (SDL_Keycode key : {SDLK_s, SDLK_s, SDLK_d, SDLK_w, SDLK_w, SDLK_s, SDLK_d, SDLK_d, SDLK_w, SDLK_w, SDLK_d,
                          SDLK_w, SDLK_d, SDLK_RIGHT, SDLK_a, SDLK_a, SDLK_RIGHT, SDLK_s, SDLK_d, SDLK_UP, SDLK_a,
                          SDLK_s}) {
    press(key);
    frame_step();
  }
  press(SDLK_TAB);
  testing::internal::CaptureStdout();
  frame_step();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Executed: False : []\n---\n{'jump': 2}\n");
  ASSERT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(to_text(loop.param), "{'jump': 2}");
  EXPECT_EQ(jump_height(), 570);  // 2 x the impulse against 2 x the gravity
}

}  // namespace
