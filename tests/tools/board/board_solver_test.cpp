// The board solver: the presses it finds, pressed through the scene's own update, make the
// board say the wanted map.
#include "board_solver.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dev_mode/board_text.hpp"
#include "dev_mode/dev_scene.hpp"

namespace {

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

TEST(BoardSolver, FindsTheFewestPressesFromTheStartingPuzzleAndLeavesItAsItWas) {
  DevScene scene({}, {});
  const std::string before = dev_mode::board_text(scene.grid, scene.player);
  const BoardSearchResult result = search_board_keys(scene, map_with("jump", 0), {});
  ASSERT_TRUE(result.keys);
  EXPECT_TRUE(result.fewest);
  EXPECT_EQ(dev_mode::board_text(scene.grid, scene.player), before);
  EXPECT_EQ(said_after(scene, *result.keys), "{'jump': 0}");
}

TEST(BoardSolver, ABoardThatSaysTheMapAlreadyNeedsNoPress) {
  DevScene scene({}, {});
  lay(scene,
      ". No . . . . . . .\n"
      ". .  Jump Equal* Num_2 . . . .\n"
      ". @  . . . . . . .\n"
      ". .  . . . . . . .\n"
      ". .  . . . . . . .\n"
      ". .  . . . . . . .\n");
  const BoardSearchResult result = search_board_keys(scene, map_with("jump", 2), {});
  ASSERT_TRUE(result.keys);
  EXPECT_TRUE(result.keys->empty());
}

TEST(BoardSolver, AWalledInAvatarSearchesEveryBoardAndFindsNothing) {
  DevScene scene({}, {});
  lay(scene,
      "@  No . . . . . . .\n"
      "No .  Jump Equal* Num_2 Num_1 . . .\n"
      ".  .  . . . . . . .\n"
      ".  .  . . . . . . .\n"
      ".  .  . . . . . . .\n"
      ".  .  . . . . . . .\n");
  const BoardSearchResult result = search_board_keys(scene, map_with("jump", 2), {});
  EXPECT_FALSE(result.keys);
  EXPECT_TRUE(result.every_board_searched) << "four boards: the avatar can only turn";
}

TEST(BoardSolver, TheGuidedSearchGoesOnWhereBreadthFirstStops) {
  DevScene scene({}, {});
  const BoardSearchResult result =
      search_board_keys(scene, map_with("jump", 2), {.breadth_first_states = 1000, .guided_states = 500'000});
  ASSERT_TRUE(result.keys);
  EXPECT_FALSE(result.fewest);
  EXPECT_EQ(said_after(scene, *result.keys), "{'jump': 2}");
}

}  // namespace
