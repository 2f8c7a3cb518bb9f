// The game scene with the real art and the starter levels, driven frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "game_scene_fixture.hpp"
#include "level_fixture.hpp"
#include "platformer/platformer.hpp"
#include "platformer/player_animation.hpp"
#include "platformer/world_rect.hpp"
#include "support/reference_drawing.hpp"

namespace {

ParamMap jump_factor_of(std::int32_t factor) {
  ParamMap param;
  param.set("jump", factor);
  return param;
}

TEST_F(GameScene, CameraGlidesBackToTheStartAfterARestart) {
  scene.camx = 4616;
  start(1);
  std::vector<std::int64_t> path;
  for (int frame = 0; frame < 5; ++frame) {
    update();
    path.push_back(scene.camx);
  }
  EXPECT_EQ(path, (std::vector<std::int64_t>{2116, 866, 241, 0, 0}));
}

TEST_F(GameScene, TabSwitchesOncePerPress) {
  start(1);
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Switch);
  EXPECT_EQ(update(), SceneEvent::None);
  EXPECT_EQ(update(SDLK_SPACE), SceneEvent::None) << "only TAB is read from the key code";
}

TEST_F(GameScene, FallingIntoAPitCrashes) {
  start(1);  // level 1 opens with a pit that a blob only running right falls into
  const Input right = platformer::holding({SDLK_RIGHT});
  SceneEvent event = SceneEvent::None;
  for (int frame = 0; frame < 600 && event == SceneEvent::None; ++frame) event = update(0, right);
  EXPECT_EQ(event, SceneEvent::Bsod);
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Bsod) << "a dead blob stays dead until the restart";
}

TEST_F(GameScene, BadgeAndHintStayPutWhateverTheWindowWidth) {
  start(1);
  const Picture badge = picture::enlarged(
      *picture::load_png(location_helper::asset_path({"Textures", "Adventure", "blocks", "mode_game.png"})), 3);
  const Font font = fonts::open_font("Arial Black", 24);
  const Picture hint = fonts::render_text(*font, "Press TAB to change MODE", Colour{0, 0, 0});
  for (int window_width : {1600, 1000}) {
    Picture window = picture::blank(window_width, height);
    scene.draw(*window);
    // Every opaque pixel of the badge shows at (10, 10) onwards.
    for (int y = 0; y < badge->h; y += 3) {
      for (int x = 0; x < badge->w; x += 3) {
        const SDL_Color expected = picture::pixel_at(*badge, x, y);
        const SDL_Color shown = picture::pixel_at(*window, 10 + x, 10 + y);
        if (expected.a == 255) {
          ASSERT_EQ(shown.r, expected.r) << x << "," << y;
          ASSERT_EQ(shown.b, expected.b) << x << "," << y;
        }
      }
    }
    // The hint's darkest pixels lie inside its box, which ends 40 pixels from the right edge.
    const int right_end = window_width - 40;
    bool dark_inside = false, dark_right_of_it = false;
    for (int y = 20; y < 20 + hint->h; ++y) {
      for (int x = right_end - hint->w; x < window_width; ++x) {
        const SDL_Color pixel = picture::pixel_at(*window, x, y);
        const bool dark = pixel.r < 10 && pixel.g < 10 && pixel.b < 10;
        (x < right_end ? dark_inside : dark_right_of_it) |= dark;
      }
    }
    EXPECT_TRUE(dark_inside) << window_width;
    EXPECT_FALSE(dark_right_of_it) << window_width;
  }
}

TEST_F(GameScene, StatusLineBesideTheBadgeFollowsTheLevelAndTheRules) {
  start(2);
  EXPECT_EQ(scene.status_text(), "Level 2 \u00b7 coins 0") << "before the first frame";
  update(0, no_keys, jump_factor_of(2));
  EXPECT_EQ(scene.status_text(), "Level 2 \u00b7 coins 0 \u00b7 jump 2 \u00b7 vel 1");
}

TEST_F(GameScene, MarkerOnTheTopEdgeWhileTheBlobIsAboveTheWindow) {
  start(1);
  const ParamMap triple = jump_factor_of(3);
  for (int frame = 0; frame < 40; ++frame) update(0, no_keys, triple);
  ASSERT_FALSE(scene.marker) << "standing on the floor";
  const Input jump = platformer::holding({SDLK_UP});
  int frame = 0;
  while (!scene.marker && ++frame < 40) update(0, jump, triple);
  ASSERT_TRUE(scene.marker) << "a triple jump leaves the window";
  const platformer::HeightMarker marker = *scene.marker;
  const platformer::Player& blob = scene.player;
  EXPECT_EQ(marker.x, blob.x - scene.camx + 64);

  Picture window = picture::blank(width, height);
  scene.draw(*window);
  const Font font = fonts::open_font("Arial Black", 20);
  const Picture tag = platformer::height_marker_picture(*font, marker.cells_above);
  EXPECT_TRUE(reference::shows_at(*window, *tag, std::max(0, marker.x - tag->w / 2), 2)) << "at the top edge above the blob";

  for (int fall = 0; fall < 60; ++fall) update(0, no_keys, triple);
  EXPECT_FALSE(scene.marker) << "landed again";
}

TEST_F(GameScene, LevelFilesAreFoundByNumber) {
  // The campaign is every Level<N>.grid shipped, numbered from 1 without a gap.
  std::set<int> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(HOTFIX_LEVELS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("Level") && name.ends_with(".grid")) numbers.insert(std::stoi(name.substr(5)));
  }
  ASSERT_FALSE(numbers.empty());
  const int last = *numbers.rbegin();
  EXPECT_EQ(static_cast<int>(numbers.size()), last) << "a level number is missing";
  EXPECT_TRUE(platformer::level_exists(1));
  EXPECT_TRUE(platformer::level_exists(last));
  EXPECT_FALSE(platformer::level_exists(last + 1));
  EXPECT_FALSE(platformer::level_exists(0));
}

}  // namespace
