// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_loop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/scenes.hpp"
#include "app/startup.hpp"
#include "base/audio.hpp"
#include "base/cursor.hpp"
#include "base/music.hpp"
#include "base/param_map.hpp"
#include "dev_mode/dev_scene.hpp"
#include "platformer/platformer.hpp"
#include "screens/bsod.hpp"
#include "screens/ending.hpp"

namespace {

class MainLoopTest : public testing::Test {
 protected:
  // Start-up as the game does it before the window opens: the loads, then the menu theme.
  static StartupAssets started_assets() {
    StartupAssets assets = load_startup_assets();
    music::change(Track::Menu, music::menu_volume);
    return assets;
  }

  MainLoopTest()
      : frame(picture::blank(1600, 900)), scenes(started_assets(), report, 1600, 900), loop(scenes, 1600, 900) {
    loop.toggle_fullscreen = [this] { ++fullscreen_toggles; };
  }

  void frame_step() { loop.update_and_draw(*frame); }

  // One frame, and what developer mode reported in it.
  std::string frame_report() {
    report.str("");
    frame_step();
    return report.str();
  }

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

  Picture frame;
  std::ostringstream report;
  Scenes scenes;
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
  scenes.crash.ticker = 0;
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
  const std::string e_report = frame_report();
  EXPECT_NE(e_report.find("{}\n"), std::string::npos);
  EXPECT_EQ(to_text(loop.param), "{'vel': 3}");

  press(SDLK_TAB);
  const std::string tab_report = frame_report();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_TRUE(music_is(Track::Platformer, 0.2));
  EXPECT_TRUE(loop.param.empty());  // the starting puzzle sets nothing
  EXPECT_EQ(tab_report, e_report);
}

TEST_F(MainLoopTest, CrashScreenEndsOnItsOwnAfter301Frames) {
  loop.scene = Scene::BSOD;
  scenes.crash.ticker = 0;
  for (int frame_number = 1; frame_number <= 300; ++frame_number) {
    frame_step();
    ASSERT_EQ(loop.scene, Scene::BSOD) << frame_number;
  }
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
}

TEST_F(MainLoopTest, DeathShowsTheCrashScreenAndItsEndRestartsTheSameLevel) {
  loop.scene = Scene::GAME;
  scenes.game.level = 2;
  scenes.game.initialize(1600, 900);
  scenes.game.player.x = 777;
  scenes.game.player.alive = false;
  scenes.crash.ticker = 123;
  frame_step();
  EXPECT_EQ(loop.scene, Scene::BSOD);
  EXPECT_EQ(scenes.crash.ticker, 0);
  press(SDLK_SPACE);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(scenes.game.level, 2);
  EXPECT_TRUE(scenes.game.player.alive);
  EXPECT_EQ(scenes.game.player.x, 0);
}

TEST_F(MainLoopTest, RInTheGameStartsTheLevelAgainWithoutTheCrashScreen) {
  loop.scene = Scene::GAME;
  loop.param = *parse_param_map("{'jump': 2}");
  scenes.game.level = 2;
  scenes.game.initialize(1600, 900);
  scenes.game.player.x = 777;
  scenes.game.player.coin_counter = 3;
  // The last key of a frame wins: R followed by another key restarts nothing.
  loop.handle_events({{InputEvent::Kind::KeyDown, SDLK_r, false}, {InputEvent::Kind::KeyDown, SDLK_a, false}});
  frame_step();
  EXPECT_NE(scenes.game.player.x, 0);
  const int changes = audio::music_state().changes;
  press(SDLK_r);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME) << "no crash screen";
  EXPECT_EQ(scenes.game.level, 2);
  EXPECT_EQ(scenes.game.player.x, 0);
  EXPECT_EQ(scenes.game.player.coin_counter, 0);
  EXPECT_EQ(loop.param, *parse_param_map("{'jump': 2}")) << "the rules stay as the board made them";
  EXPECT_EQ(audio::music_state().changes, changes) << "the level's music plays on";
  EXPECT_FALSE(scenes.game.coach.showing_card()) << "a restart shows no level card";
}

TEST_F(MainLoopTest, RIsAnyKeyOnTheCrashScreen) {
  loop.scene = Scene::GAME;
  scenes.game.level = 2;
  scenes.game.initialize(1600, 900);
  scenes.game.player.alive = false;
  frame_step();
  ASSERT_EQ(loop.scene, Scene::BSOD);
  press(SDLK_r);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(scenes.game.level, 2);
  EXPECT_TRUE(scenes.game.player.alive);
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
  scenes.game.level = 1;
  scenes.game.initialize(1600, 900);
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
  EXPECT_TRUE(scenes.game.player.alive) << "the level restarted";
  EXPECT_EQ(scenes.game.player.x, 0);

  // Leaving the board (the starting puzzle sets nothing) returns to that fresh level, where
  // the blob now lives.
  press(SDLK_TAB);
  frame_report();
  ASSERT_EQ(loop.scene, Scene::GAME);
  EXPECT_TRUE(music_is(Track::Platformer, 0.2));
  EXPECT_EQ(frames_until_crash(), 0);
  EXPECT_TRUE(scenes.game.player.on_ground);
}

// 211 is three of the starting puzzle's digits; 22110 the largest factor a board makes. (A
// level starts with the blob on its floor, so a smaller factor only pins it there.)
INSTANTIATE_TEST_SUITE_P(MainLoopTest, DeadlyRules, testing::Values(211, 22110));

TEST_F(MainLoopTest, TheDoorLoadsTheNextLevelAndTheLastOneEndsInTheClosingScreen) {
  loop.scene = Scene::GAME;
  scenes.game.player.win = true;
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(scenes.game.level, 2);
  EXPECT_FALSE(scenes.game.player.win);

  scenes.game.level = platformer::last_level();
  scenes.game.player.win = true;
  frame_step();
  EXPECT_EQ(loop.scene, Scene::ENDING);
  EXPECT_TRUE(music_is(Track::Menu, 0.2));
  EXPECT_EQ(scenes.game.level, 1);  // Start begins the campaign again

  press(SDLK_SPACE);  // too early: a press meant for the last jump does not skip the screen
  frame_step();
  EXPECT_EQ(loop.scene, Scene::ENDING);
  for (int frame_number = 0; frame_number < ending::ignore_keys_frames; ++frame_number) frame_step();
  press(SDLK_SPACE);
  frame_step();
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
}

// The level card says which level the player has just entered: after Start and after a door,
// never after a restart or a second Start on the same level.
TEST_F(MainLoopTest, TheLevelCardShowsWhenALevelIsEnteredAndNeverAfterARestart) {
  const auto card_heading = [this] {
    const platformer::Coach& coach = scenes.game.coach;
    return coach.showing_card() ? coach.banner()->heading : std::string();
  };
  click_at(800, 530);  // Start
  ASSERT_EQ(loop.scene, Scene::GAME);
  frame_step();
  EXPECT_EQ(card_heading(), "Level 1");
  for (int frame_number = 0; frame_number < platformer::card_frames; ++frame_number) frame_step();
  EXPECT_EQ(card_heading(), "");

  press(SDLK_ESCAPE);
  frame_step();
  click_at(800, 530);
  frame_step();
  EXPECT_EQ(card_heading(), "") << "the level was entered already";

  scenes.game.player.alive = false;
  frame_step();
  ASSERT_EQ(loop.scene, Scene::BSOD);
  press(SDLK_SPACE);
  frame_step();
  frame_step();
  EXPECT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(card_heading(), "") << "a restart";

  scenes.game.player.win = true;
  frame_step();
  frame_step();
  EXPECT_EQ(card_heading(), "Level 2");
  press(SDLK_r);
  frame_step();
  frame_step();
  EXPECT_EQ(card_heading(), "") << "R starts the level over without its card";
}

// hotfix --level 6: a player going on where they left off.
TEST_F(MainLoopTest, AChosenFirstLevelOpensOnTheMenuAndStartPlaysItUntilTheClosingScreen) {
  Scenes chosen_scenes(started_assets(), report, 1600, 900, 6);
  MainLoop chosen(chosen_scenes, 1600, 900);
  EXPECT_EQ(chosen.scene, Scene::MAIN_MENU);
  EXPECT_TRUE(chosen.param.empty());
  EXPECT_EQ(chosen_scenes.game.level, 6);
  chosen.input.mouse_x = 800;
  chosen.input.mouse_y = 530;
  chosen.input.left_button = true;
  chosen.update_and_draw(*frame);  // Start
  EXPECT_EQ(chosen.scene, Scene::GAME);
  EXPECT_EQ(chosen_scenes.game.level, 6);
  EXPECT_EQ(chosen_scenes.game.status_text().rfind("Level 6 ", 0), 0u) << chosen_scenes.game.status_text();

  chosen_scenes.game.level = platformer::last_level();
  chosen_scenes.game.player.win = true;
  chosen.update_and_draw(*frame);
  EXPECT_EQ(chosen.scene, Scene::ENDING);
  EXPECT_EQ(chosen_scenes.game.level, 1);  // the next Start begins at level 1
}

TEST_F(MainLoopTest, TheClosingScreenLeavesByItselfAfterTenSeconds) {
  loop.scene = Scene::ENDING;
  scenes.closing.ticker = 0;
  for (int frame_number = 1; frame_number <= ending::show_frames; ++frame_number) {
    frame_step();
    ASSERT_EQ(loop.scene, Scene::ENDING) << frame_number;
  }
  frame_step();
  EXPECT_EQ(loop.scene, Scene::MAIN_MENU);
}

// With the window holding the last frame drawn, a frame that would look as that one did is
// not drawn again; a marker painted into the frame shows whether it was.
class FrameSkipTest : public MainLoopTest {
 protected:
  static constexpr Colour marker{1, 2, 3};

  // One frame with the window holding the last frame: whether it was drawn.
  bool drawn() {
    picture::fill(*frame, SDL_Rect{0, 0, 1600, 900}, marker);
    const bool was_drawn = loop.update_and_draw(*frame, true);
    const SDL_Color corner = picture::pixel_at(*frame, 0, 899);
    EXPECT_EQ(was_drawn, corner.r != marker.r || corner.g != marker.g || corner.b != marker.b)
        << "what update_and_draw says and what it did";
    return was_drawn;
  }
  // How many of the next frames are drawn.
  int drawn_of(int frames) {
    int count = 0;
    for (int i = 0; i < frames; ++i) count += drawn() ? 1 : 0;
    return count;
  }
};

TEST_F(FrameSkipTest, AFrameThatWouldLookTheSameIsNotDrawnAgain) {
  loop.input.mouse_x = 100;  // on no button
  loop.input.mouse_y = 100;
  EXPECT_TRUE(drawn()) << "the first frame";
  EXPECT_EQ(drawn_of(5), 0) << "the menu at rest";
  loop.input.mouse_x = 800;  // on Start, which grows 0.02 a frame up to 1.2
  loop.input.mouse_y = 530;
  EXPECT_EQ(drawn_of(20), 10) << "Start growing";

  loop.scene = Scene::HELPER;
  loop.input = Input{};
  EXPECT_TRUE(drawn()) << "a scene entered";
  EXPECT_EQ(drawn_of(5), 0) << "a help page at rest";
  loop.input.hold(SDLK_RIGHT);
  EXPECT_TRUE(drawn());
  loop.input = Input{};
  EXPECT_EQ(drawn_of(60), 1600 / 40 - 1) << "the rest of the slide, 40 pixels a frame";

  loop.scene = Scene::DEV;
  EXPECT_TRUE(drawn());
  EXPECT_EQ(drawn_of(5), 0) << "the board with no key";
  press(SDLK_d);
  EXPECT_TRUE(drawn()) << "the avatar steps";
  EXPECT_EQ(drawn_of(dev_mode::idle_frames + 5), 1) << "the avatar turns idle once";

  loop.scene = Scene::BSOD;
  scenes.crash.ticker = 0;
  EXPECT_TRUE(drawn());
  EXPECT_EQ(drawn_of(5), 0) << "the crash screen";
  press(SDLK_m);
  loop.key = 0;  // said, but no key for the crash screen to end on
  EXPECT_TRUE(drawn()) << "the notice appears";
  EXPECT_EQ(drawn_of(Notice::shown_frames + 5), 1) << "the notice goes";
  audio::set_muted(false);

  loop.scene = Scene::GAME;
  EXPECT_EQ(drawn_of(5), 5) << "the level moves on every frame";
}

TEST_F(FrameSkipTest, AWindowThatLostItsFrameIsAlwaysDrawn) {
  loop.scene = Scene::BSOD;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(loop.update_and_draw(*frame, false));
}

// The whole road of a rule change: from the starting puzzle the avatar builds "Jump = 2",
// TAB hands the board to the game, and the blob jumps twice as high as before.
class HandoffTest : public MainLoopTest {
 protected:
  // Frames of standing on level 1's floor, then one jump; the height climbed at the apex.
  std::int64_t jump_height() {
    loop.input = Input{};
    for (int frame_number = 0; frame_number < 60; ++frame_number) frame_step();
    EXPECT_TRUE(scenes.game.player.on_ground);
    const std::int64_t floor_y = scenes.game.player.y;
    std::int64_t highest = floor_y;
    loop.input.hold(SDLK_SPACE);
    frame_step();
    loop.input = Input{};
    for (int frame_number = 0; frame_number < 120; ++frame_number) {
      frame_step();
      highest = std::min(highest, scenes.game.player.y);
    }
    return floor_y - highest;
  }
};

TEST_F(HandoffTest, BuildingJumpEqualsTwoDoublesTheJump) {
  loop.scene = Scene::GAME;
  scenes.game.player.x = 400;  // out from under the ceiling over the start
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
  EXPECT_EQ(frame_report(), "Executed: False : []\n---\n{'jump': 2}\n");
  ASSERT_EQ(loop.scene, Scene::GAME);
  EXPECT_EQ(to_text(loop.param), "{'jump': 2}");
  EXPECT_EQ(jump_height(), 570);  // 2 x the impulse against 2 x the gravity
}

}  // namespace
