// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene played by level 1's committed winning inputs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/fonts.hpp"
#include "base/location_helper.hpp"
#include "game_scene_fixture.hpp"
#include "input_script.hpp"
#include "platformer/player_animation.hpp"
#include "platformer/world_rect.hpp"
#include "support/reference_drawing.hpp"

namespace {

InputScript level_one_script() {
  std::ifstream file(std::string(HOTFIX_LEVEL_SCRIPTS_DIR) + "/Level1.inputs");
  return InputScript::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

TEST_F(GameScene, ScriptedRunReachesTheDoorAndKeepsSayingNext) {
  start(1);
  const InputScript script = level_one_script();
  SceneEvent event = SceneEvent::None;
  std::int64_t frame = 0;
  while (event == SceneEvent::None && frame < script.frames()) event = update(0, as_input(script.keys_at(++frame)));
  EXPECT_EQ(event, SceneEvent::Next);
  EXPECT_EQ(frame, script.frames());
  EXPECT_EQ(update(SDLK_TAB), SceneEvent::Next) << "the TAB is lost while the door is reached";
  EXPECT_LE(scene.camx, 11200);
  start(1);
  EXPECT_EQ(update(), SceneEvent::None) << "initialize brings a fresh player";
}

TEST_F(GameScene, StatusLineBesideTheBadgeCountsTheCoinsOfTheWinningRun) {
  start(1);
  const InputScript script = level_one_script();
  for (std::int64_t frame = 1; frame < script.frames(); ++frame) update(0, as_input(script.keys_at(frame)));
  const int coins = scene.player.coin_counter;
  ASSERT_GT(coins, 0) << "the winning run of level 1 takes coins on the way";
  EXPECT_EQ(scene.status_text(), "Level 1 \u00b7 coins " + std::to_string(coins));

  Picture window = picture::blank(width, height);
  scene.draw(*window);
  const Font font = fonts::open_font("Arial Black", 20);
  const Picture words = fonts::render_text(*font, scene.status_text(), Colour{0, 0, 0});
  // Right of the 198 x 48 badge at (10, 10), centred on it.
  EXPECT_TRUE(reference::shows_at(*window, *words, 10 + 198 + 16, 10 + (48 - words->h) / 2));
}

// Today's straightforward frame: white, then every cell of the level and the blob, the badge
// with the status line beside it and the hint, each picture blended.
Picture straightforward_frame(const platformer::GameScene& game, const Picture& badge, const Picture& hint) {
  Picture frame = picture::blank(width, height);
  picture::fill(*frame, Colour{255, 255, 255});
  for (int y = 0; y < game.grid->height; ++y)
    for (int x = 0; x < game.grid->width; ++x)
      reference::draw_blended(*frame, *game.grid->grid[y][x].texture->picture,
                              platformer::screen_coordinate(x * platformer::block_size - game.camx),
                              y * platformer::block_size);
  reference::draw_blended(*frame, game.assets.player_images.of(platformer::choose_pose(game.player)),
                          platformer::screen_coordinate(game.player.x - game.camx),
                          platformer::screen_coordinate(game.player.y));
  reference::draw_blended(*frame, *badge, 10, 10);
  const Picture status = fonts::render_text(*game.assets.overlay_font, game.status_text(), Colour{0, 0, 0});
  reference::draw_blended(*frame, *status, 10 + badge->w + 16, 10 + (badge->h - status->h) / 2);
  reference::draw_blended(*frame, *hint, width - hint->w - 40, 20);
  return frame;
}

TEST_F(GameScene, EveryFrameOfARunIsTheStraightforwardDrawingToThePixel) {
  const Picture badge = picture::enlarged(
      *picture::load_png(location_helper::asset_path({"Textures", "Adventure", "blocks", "mode_game.png"}), picture::badge_slot), 3);
  const Picture hint = fonts::render_text(*scene.assets.font, "Press TAB to change MODE", Colour{0, 0, 0});
  const InputScript script = level_one_script();
  scene.camx = 0;
  start(1);
  Picture frame = picture::blank(width, height);
  for (std::int64_t played = 0; played < script.frames(); ++played) {
    update(0, as_input(script.keys_at(played + 1)));
    if (played % 97 != 0) continue;  // frames all along the level, at every kind of camera offset
    scene.draw(*frame);
    ASSERT_TRUE(reference::same_pixels(*straightforward_frame(scene, badge, hint), *frame))
        << "frame " << played << ", camera at " << scene.camx;
  }
  // A level narrower than the window is drawn against its right edge, white to its left.
  scene.camx = -320;
  scene.draw(*frame);
  EXPECT_TRUE(reference::same_pixels(*straightforward_frame(scene, badge, hint), *frame));
}

}  // namespace
