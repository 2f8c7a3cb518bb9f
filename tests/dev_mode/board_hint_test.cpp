// SPDX-License-Identifier: GPL-3.0-or-later
// The hint of developer mode: what it aims at, what it shows for each press, and how it
// follows the board the player makes.
#include "dev_mode/board_hint.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dev_mode/board_text.hpp"
#include "dev_mode/dev_scene.hpp"

namespace {

using dev_mode::BoardHint;
using dev_mode::Cell;
using dev_mode::DevScene;
using Clock = std::chrono::steady_clock;

ParamMap map_with(std::string_view key, int value) {
  ParamMap map;
  map.set(key, value);
  return map;
}

const ParamMap no_rules;

struct HintDriver {
  DevScene scene{dev_mode::Image_storage{}, dev_mode::AvatarImages{}};
  BoardHint hint;
  std::ostringstream report;

  // A frame as developer mode runs it, the hint given all the time it wants.
  void press(SDL_Keycode key) {
    scene.update(key, report);
    hint.update(key, scene, Clock::time_point::max());
  }
  std::string board() const { return dev_mode::board_text(scene.grid, scene.player); }
};

TEST(BoardHint, AimsAtTheFirstNeededMapWhoseFactorsDifferFromTheMapInForce) {
  struct Case {
    std::vector<ParamMap> needed;
    ParamMap in_force;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{}, no_rules, "nothing to plan on this level"},
      {{map_with("jump", 0)}, map_with("jump", 0), "what this level needs is in force"},
      {{map_with("vel", 1)}, no_rules, "what this level needs is in force"},  // the same factors
      {{no_rules, map_with("jump", 0)}, map_with("vel", 2), "TAB puts the default rules in force"},
      {{no_rules, map_with("jump", 0)}, no_rules, "10 moves to JUMP = 0"},
  };
  for (const Case& c : cases) {
    HintDriver s;
    s.hint.set_goal(c.needed, c.in_force);
    s.press(SDLK_h);
    EXPECT_EQ(s.hint.line(), c.line);
  }
}

TEST(BoardHint, HChangesNeitherBoardNorAvatarWritesNothingAndCountsAsAKey) {
  HintDriver s;
  s.hint.set_goal({map_with("jump", 0)}, no_rules);
  EXPECT_EQ(s.hint.line(), "H shows the next move");
  const std::string before = s.board();
  s.scene.player.tick = 7;
  s.press(SDLK_h);
  EXPECT_TRUE(s.hint.shown());
  EXPECT_EQ(s.board(), before);
  EXPECT_EQ(s.scene.player.tick, 0);
  EXPECT_EQ(s.report.str(), "");
  s.press(SDLK_h);
  EXPECT_FALSE(s.hint.shown()) << "H again hides it";
  s.press(SDLK_h);
  s.press(SDLK_TAB);
  EXPECT_FALSE(s.hint.shown()) << "leaving developer mode hides it";
}

TEST(BoardHint, ThinksInSlicesUntilItAnswers) {
  HintDriver s;
  s.hint.set_goal({map_with("jump", 2)}, no_rules);
  s.scene.update(SDLK_h, s.report);
  int frames = 0;
  s.hint.update(SDLK_h, s.scene, Clock::now());
  for (; s.hint.thinking() && frames < 100'000; ++frames) {
    EXPECT_EQ(s.hint.line(), "thinking\u2026");
    EXPECT_FALSE(s.hint.step());
    s.hint.update(0, s.scene, Clock::now());
  }
  EXPECT_GT(frames, 0) << "a slice that is over at once still leaves the search for later frames";
  EXPECT_FALSE(s.hint.thinking());
  EXPECT_TRUE(s.hint.step());
}

TEST(BoardHint, EachShownPressDoesWhatItShowsUntilTabPutsTheMapInForce) {
  HintDriver s;
  s.hint.set_goal({map_with("jump", 2)}, no_rules);
  s.press(SDLK_h);
  std::size_t left = s.hint.presses_left().size();
  ASSERT_GT(left, 0U);
  for (; left > 0; --left) {
    ASSERT_EQ(s.hint.line(), std::to_string(left) + (left == 1 ? " move to JUMP = 2" : " moves to JUMP = 2"));
    const std::optional<dev_mode::HintStep> step = s.hint.step();
    ASSERT_TRUE(step);
    const DevScene::BoardState before = s.scene.board_state();
    s.press(step->key);
    const DevScene::BoardState after = s.scene.board_state();
    if (step->block_to) {
      // The block marked goes to the cell marked.
      ASSERT_TRUE(step->block);
      EXPECT_EQ(after.cells[step->block_to->y][step->block_to->x].type, before.cells[step->block->y][step->block->x].type);
    } else if (step->block) {
      EXPECT_NE(after.selected, before.selected) << "a block marked without a cell to go to is taken or let go of";
    } else if (!step->walk.empty()) {
      EXPECT_EQ(after.avatar, step->walk.front()) << "the avatar walks the first cell of the way shown";
    }
    EXPECT_FALSE(s.hint.thinking()) << "a press on the plan needs no new search";
  }
  EXPECT_EQ(s.hint.line(), "TAB puts JUMP = 2 in force");
  EXPECT_EQ(to_text(s.scene.processor.read_board().result), "{'jump': 2}");
}

TEST(BoardHint, APressOffThePlanPlansAnewAndBackspaceFindsThePlanAgain) {
  HintDriver s;
  s.hint.set_goal({map_with("jump", 0)}, no_rules);
  s.press(SDLK_h);
  const std::vector<SDL_Keycode> plan = s.hint.presses_left();
  ASSERT_FALSE(plan.empty());
  s.press(plan[0]);
  ASSERT_EQ(s.hint.presses_left().size(), plan.size() - 1);
  // A key the plan does not press next, that changes the board.
  for (SDL_Keycode off : {SDLK_w, SDLK_a, SDLK_s, SDLK_d}) {
    if (off == plan[1]) continue;
    const DevScene::BoardState on_plan = s.scene.board_state();
    s.scene.update(off, s.report);
    if (s.scene.board_state() == on_plan) continue;
    s.hint.update(off, s.scene, Clock::now());
    EXPECT_TRUE(s.hint.thinking()) << "planning anew";
    EXPECT_FALSE(s.hint.step());
    s.scene.update(SDLK_BACKSPACE, s.report);
    s.hint.update(SDLK_BACKSPACE, s.scene, Clock::now());
    EXPECT_FALSE(s.hint.thinking());
    EXPECT_EQ(s.hint.presses_left().size(), plan.size() - 1) << "back on a board of the plan it followed";
    s.press(off);
    EXPECT_FALSE(s.hint.presses_left().empty()) << "planned anew, given the time";
    return;
  }
  FAIL() << "no walk left the plan";
}

TEST(BoardHint, SaysSoWhenNoPlanIsFound) {
  HintDriver s;
  // The avatar walled into the corner: nothing it can press changes a block, and these blocks
  // are not the starting puzzle's, so R is no way out either.
  dev_mode::lay_out(dev_mode::parse_board("@  No . . . . . . .\n"
                                          "No .  Jump Equal* Num_2 Num_1 . . .\n"
                                          ".  .  . . . . . . .\n"
                                          ".  .  . . . . . . .\n"
                                          ".  .  . . . . . . .\n"
                                          ".  .  . . . . . . .\n"),
                    s.scene.grid, s.scene.player);
  s.hint.set_goal({map_with("jump", 2)}, no_rules);
  s.press(SDLK_h);
  EXPECT_EQ(s.hint.line(), "no plan found \u2014 Backspace undoes, R resets");
  EXPECT_FALSE(s.hint.step());
}

TEST(BoardHint, PlansThroughTheResetWhenThatIsShorterAndSaysSo) {
  HintDriver s;
  // Blocks pushed far from where Jump = 0 is made: starting over is quicker.
  for (SDL_Keycode key : {SDLK_s, SDLK_s, SDLK_d, SDLK_d, SDLK_d, SDLK_d, SDLK_d, SDLK_w, SDLK_w, SDLK_UP, SDLK_a,
                          SDLK_a, SDLK_a, SDLK_a, SDLK_a, SDLK_a})
    s.scene.update(key, s.report);
  s.hint.set_goal({map_with("jump", 0)}, no_rules);
  s.press(SDLK_h);
  ASSERT_FALSE(s.hint.presses_left().empty());
  EXPECT_EQ(s.hint.presses_left().front(), SDLK_r);
  EXPECT_TRUE(s.hint.line().starts_with("R starts over: ")) << s.hint.line();
  s.press(SDLK_r);
  EXPECT_FALSE(s.hint.line().starts_with("R")) << "then the moves from the starting puzzle";
}

TEST(FactorsWords, SayTheFactorsThatAreNotOne) {
  ParamMap both = map_with("jump", -1);
  both.set("vel", 2);
  EXPECT_EQ(dev_mode::factors_words(both), "JUMP = -1 and VEL = 2");
  EXPECT_EQ(dev_mode::factors_words(map_with("vel", 0)), "VEL = 0");
  EXPECT_EQ(dev_mode::factors_words(map_with("jump", 1)), "the default rules");
}

}  // namespace
