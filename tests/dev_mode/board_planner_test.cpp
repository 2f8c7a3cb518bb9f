// SPDX-License-Identifier: GPL-3.0-or-later
// The board planner: the presses it finds, pressed through the scene's own update, make the
// board say the wanted map.
#include "dev_mode/board_planner.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dev_mode/board_text.hpp"
#include "dev_mode/dev_scene.hpp"

namespace {

using dev_mode::BoardPlanner;
using dev_mode::DevScene;

ParamMap map_with(std::string_view key, int value) {
  ParamMap map;
  map.set(key, value);
  return map;
}

void lay(DevScene& scene, std::string_view board) {
  dev_mode::lay_out(dev_mode::parse_board(board), scene.grid, scene.player);
}

// What the board says once the keys are pressed, as the scene's own update presses them.
std::string said_after(DevScene& scene, const std::vector<SDL_Keycode>& keys) {
  std::ostringstream reports;
  for (SDL_Keycode key : keys) scene.update(key, reports);
  return to_text(scene.processor.eval_grid(reports));
}

TEST(BoardPlanner, FindsTheFewestPressesFromTheStartingPuzzleAndLeavesItAsItWas) {
  DevScene scene({}, {});
  const std::string before = dev_mode::board_text(scene.grid, scene.player);
  BoardPlanner planner(scene, {map_with("jump", 0), true}, false);
  ASSERT_TRUE(planner.think());
  ASSERT_TRUE(planner.plan());
  EXPECT_TRUE(planner.plan()->fewest);
  EXPECT_EQ(planner.plan()->keys.size(), 10U);
  EXPECT_EQ(dev_mode::board_text(scene.grid, scene.player), before);
  EXPECT_EQ(said_after(scene, planner.plan()->keys), "{'jump': 0}");
}

TEST(BoardPlanner, ABoardThatSaysTheMapAlreadyNeedsNoPress) {
  DevScene scene({}, {});
  lay(scene,
      ". No . . . . . . .\n"
      ". .  Jump Equal* Num_2 . . . .\n"
      ". @  . . . . . . .\n"
      ". .  . . . . . . .\n"
      ". .  . . . . . . .\n"
      ". .  . . . . . . .\n");
  BoardPlanner planner(scene, {map_with("jump", 2), true}, false);
  EXPECT_TRUE(planner.done());
  ASSERT_TRUE(planner.plan());
  EXPECT_TRUE(planner.plan()->keys.empty());
}

TEST(BoardPlanner, AWalledInAvatarSearchesEveryBoardAndFindsNothing) {
  DevScene scene({}, {});
  lay(scene,
      "@  No . . . . . . .\n"
      "No .  Jump Equal* Num_2 Num_1 . . .\n"
      ".  .  . . . . . . .\n"
      ".  .  . . . . . . .\n"
      ".  .  . . . . . . .\n"
      ".  .  . . . . . . .\n");
  BoardPlanner planner(scene, {map_with("jump", 2), true}, false);
  planner.think();
  EXPECT_FALSE(planner.plan());
  EXPECT_TRUE(planner.every_board_searched()) << "four boards: the avatar can only turn";
}

TEST(BoardPlanner, TheGuidedSearchGoesOnWhereBreadthFirstStops) {
  DevScene scene({}, {});
  BoardPlanner planner(scene, {map_with("jump", 2), true}, false, {.proof_states = 1000, .states = 500'000});
  planner.think();
  ASSERT_TRUE(planner.plan());
  EXPECT_FALSE(planner.plan()->fewest);
  EXPECT_EQ(said_after(scene, planner.plan()->keys), "{'jump': 2}");
}

}  // namespace
