// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/dev_scene.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "board_fixture.hpp"
#include "dev_mode/board_text.hpp"

using dev_mode::BlockType;
using dev_mode::Cell;
using dev_mode::DevScene;
using dev_mode::PlayerDir;

namespace {

struct SceneDriver {
  DevScene scene{dev_mode::Image_storage{}, dev_mode::AvatarImages{}};
  std::ostringstream report;

  SceneEvent press(SDL_Keycode key) { return scene.update(key, report); }
  void press_all(const std::vector<SDL_Keycode>& keys) {
    for (SDL_Keycode key : keys) press(key);
  }
  Cell avatar() const { return {scene.player.x, scene.player.y}; }
  std::string board() const { return dev_mode::board_text(scene.grid, scene.player); }
};

}  // namespace

TEST(DevScene, LaysTheStartingPuzzle) {
  SceneDriver s;
  TestBoard expected(starting_puzzle_text);
  EXPECT_EQ(s.board(), expected.text());
  EXPECT_EQ(s.avatar(), (Cell{1, 2}));
  EXPECT_EQ(s.scene.player.direction, PlayerDir::Idle);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Right);
  EXPECT_FALSE(s.scene.player.selected);
}

TEST(DevScene, EPrintsTheReportAndTabAsksToSwitch) {
  SceneDriver s;
  EXPECT_EQ(s.press(SDLK_e), SceneEvent::None);
  EXPECT_EQ(s.report.str(), "Executed: False : []\n---\n{}\n");
  s.scene.player.tick = 5;
  const std::string before = s.board();
  EXPECT_EQ(s.press(SDLK_TAB), SceneEvent::Switch);
  EXPECT_EQ(s.scene.player.tick, 0);
  EXPECT_EQ(s.board(), before);
}

TEST(DevScene, SelectKeysTakeAndLetGoOfNeighbours) {
  SceneDriver s;
  s.press(SDLK_RIGHT);  // (2, 2) is floor
  EXPECT_FALSE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Right);

  s.press(SDLK_UP);  // the If above
  EXPECT_TRUE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Up);
  s.press(SDLK_d);  // If and avatar shift right together
  EXPECT_EQ(s.avatar(), (Cell{2, 2}));
  EXPECT_EQ(s.scene.grid.get_block(2, 1), BlockType::If);
  EXPECT_EQ(s.scene.grid.get_block(1, 1), BlockType::Empty);

  // Toward a side without a holdable block the key does nothing, even while holding.
  s.press(SDLK_RIGHT);  // the locked Equal at (3, 2)
  EXPECT_TRUE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Up);
  // Toward another block it lets go of the held one and points there.
  s.press(SDLK_DOWN);  // the Jump at (2, 3)
  EXPECT_FALSE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Down);
  s.press(SDLK_UP);
  s.press(SDLK_LEFT);  // floor at (1, 2): nothing
  EXPECT_TRUE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Up);
}

TEST(DevScene, SpaceSearchesClockwiseFromTheCurrentSide) {
  SceneDriver s;
  // From Right: Right, Down and Left are floor; wrapping around, Up holds the If.
  s.press(SDLK_SPACE);
  EXPECT_TRUE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Up);
  // The held block is found first, and let go.
  s.press(SDLK_SPACE);
  EXPECT_FALSE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Up);

  // With no holdable neighbour nothing happens: walk to (0, 5), the bottom-left corner.
  s.press_all({SDLK_a, SDLK_s, SDLK_s, SDLK_s});
  ASSERT_EQ(s.avatar(), (Cell{0, 5}));
  s.press(SDLK_SPACE);
  EXPECT_FALSE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Down);
}

TEST(DevScene, TheFacingTurnsIdleOnTheEleventhKeylessFrame) {
  SceneDriver s;
  s.press(SDLK_s);
  ASSERT_EQ(s.scene.player.direction, PlayerDir::Down);
  for (int frame = 1; frame <= 10; ++frame) s.press(0);
  EXPECT_EQ(s.scene.player.direction, PlayerDir::Down);
  EXPECT_EQ(s.scene.player.tick, 10);
  s.press(0);
  EXPECT_EQ(s.scene.player.direction, PlayerDir::Idle);
  EXPECT_EQ(s.scene.player.tick, 0);
  s.press(0);
  EXPECT_EQ(s.scene.player.tick, 0) << "an idle avatar counts nothing";

  s.press(SDLK_s);
  s.press(0);
  s.press(0);
  s.press(SDLK_q);  // an unmapped key only resets the count
  EXPECT_EQ(s.scene.player.tick, 0);
  EXPECT_EQ(s.scene.player.direction, PlayerDir::Down);
  EXPECT_EQ(s.avatar(), (Cell{1, 4}));
}

TEST(DevScene, AScriptedSessionSetsTheJumpFactorToTwo) {
  // Jump up beside the If, the Num_1 out of the row, a Num_2 dragged over and pulled down.
  SceneDriver s;
  s.press_all({SDLK_s, SDLK_s, SDLK_d, SDLK_w, SDLK_w, SDLK_s, SDLK_d, SDLK_d, SDLK_w, SDLK_w, SDLK_d,
               SDLK_w, SDLK_d, SDLK_RIGHT, SDLK_a, SDLK_a, SDLK_RIGHT, SDLK_s, SDLK_d, SDLK_UP, SDLK_a, SDLK_s});
  std::ostringstream report;
  const ParamMap result = s.scene.processor.eval_grid(report);
  EXPECT_EQ(to_text(result), "{'jump': 2}");
  EXPECT_EQ(report.str(), "Executed: False : []\n---\n{'jump': 2}\n");
}

TEST(DevScene, BackspaceTakesBackEveryChangeToTheStartingPuzzle) {
  SceneDriver s;
  const std::string start = s.board();
  // The Jump = 2 session with a key that changes nothing (Q) mixed in: only presses that
  // changed something are taken back.
  const std::vector<SDL_Keycode> session = {SDLK_s, SDLK_s, SDLK_d, SDLK_w, SDLK_w, SDLK_q, SDLK_s, SDLK_d, SDLK_d,
                                            SDLK_w, SDLK_w, SDLK_d, SDLK_w, SDLK_d, SDLK_RIGHT, SDLK_a, SDLK_a,
                                            SDLK_RIGHT, SDLK_s, SDLK_d, SDLK_UP, SDLK_a, SDLK_s};
  std::vector<std::string> seen = {start};  // the board after each press that changed it
  for (SDL_Keycode key : session) {
    const std::string before = s.board();
    const bool held_before = s.scene.player.selected;
    s.press(key);
    if (s.board() != before || s.scene.player.selected != held_before) seen.push_back(s.board());
  }
  ASSERT_EQ(to_text(s.scene.processor.read_board().result), "{'jump': 2}");

  for (auto expected = seen.rbegin() + 1; expected != seen.rend(); ++expected) {
    s.press(SDLK_BACKSPACE);
    EXPECT_EQ(s.board(), *expected);
  }
  EXPECT_EQ(s.avatar(), (Cell{1, 2}));
  EXPECT_FALSE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Right);
  // Past the starting puzzle there is nothing more to take back.
  s.press(SDLK_BACKSPACE);
  EXPECT_EQ(s.board(), start);
  EXPECT_TRUE(s.scene.grid.block_at(3, 1).locked) << "the lock flags come back with their blocks";
  EXPECT_EQ(s.report.str(), "") << "undo writes no report";
}

TEST(DevScene, UndoAfterUndoneMovesGoesOnFromThere) {
  SceneDriver s;
  s.press_all({SDLK_UP, SDLK_d});  // take the If, drag it right
  ASSERT_EQ(s.scene.grid.get_block(2, 1), BlockType::If);
  s.press(SDLK_BACKSPACE);  // the drag
  EXPECT_EQ(s.scene.grid.get_block(1, 1), BlockType::If);
  EXPECT_EQ(s.avatar(), (Cell{1, 2}));
  EXPECT_TRUE(s.scene.player.selected);
  s.press(SDLK_s);  // a new move after an undo is taken back first
  s.press(SDLK_BACKSPACE);
  EXPECT_EQ(s.avatar(), (Cell{1, 2}));
  EXPECT_TRUE(s.scene.player.selected);
  s.press(SDLK_BACKSPACE);  // the take
  EXPECT_FALSE(s.scene.player.selected);
}

// The Jump = 2 session of the tests above.
const std::vector<SDL_Keycode> jump_two_session = {SDLK_s, SDLK_s, SDLK_d, SDLK_w, SDLK_w, SDLK_s, SDLK_d, SDLK_d,
                                                   SDLK_w, SDLK_w, SDLK_d, SDLK_w, SDLK_d, SDLK_RIGHT, SDLK_a, SDLK_a,
                                                   SDLK_RIGHT, SDLK_s, SDLK_d, SDLK_UP, SDLK_a, SDLK_s};

TEST(DevScene, RLaysTheStartingPuzzleAgainAndBackspaceTakesThatBack) {
  SceneDriver s;
  const std::string start = s.board();
  s.press_all(jump_two_session);
  const std::string built = s.board();
  s.scene.player.tick = 4;
  s.press(SDLK_r);
  EXPECT_EQ(s.board(), start);
  EXPECT_EQ(s.avatar(), (Cell{1, 2}));
  EXPECT_FALSE(s.scene.player.selected);
  EXPECT_EQ(s.scene.player.select_dir, PlayerDir::Right);
  EXPECT_EQ(s.scene.player.tick, 0);
  EXPECT_EQ(to_text(s.scene.processor.read_board().result), "{}");
  s.press(SDLK_r);  // already the starting puzzle: nothing to take back later
  s.press(SDLK_BACKSPACE);
  EXPECT_EQ(s.board(), built) << "one Backspace takes the whole reset back";
  s.press(SDLK_BACKSPACE);
  EXPECT_NE(s.board(), built) << "then the moves before it";
}

// Backspace pressed in the first frame and held for the given frames in all, then let go.
void hold_backspace(SceneDriver& s, int frames) {
  Input held;
  held.hold(SDLK_BACKSPACE);
  s.scene.update(SDLK_BACKSPACE, held, s.report);
  for (int frame = 1; frame < frames; ++frame) s.scene.update(0, held, s.report);
  s.scene.update(0, Input{}, s.report);
}

TEST(DevScene, HeldBackspaceGoesOnTakingBackAfterADelay) {
  // Frames held -> presses taken back: one at the press, then one every interval after the delay.
  struct Case {
    int frames;
    std::size_t taken_back;
  };
  for (const Case c : {Case{1, 1}, Case{dev_mode::undo_repeat_delay, 1}, Case{dev_mode::undo_repeat_delay + 1, 2},
                       Case{dev_mode::undo_repeat_delay + 1 + dev_mode::undo_repeat_interval, 3},
                       Case{dev_mode::undo_repeat_delay + 1 + 3 * dev_mode::undo_repeat_interval, 5}}) {
    SceneDriver held, pressed;
    held.press_all(jump_two_session);
    pressed.press_all(jump_two_session);
    hold_backspace(held, c.frames);
    for (std::size_t undo = 0; undo < c.taken_back; ++undo) pressed.press(SDLK_BACKSPACE);
    EXPECT_EQ(held.board(), pressed.board()) << c.frames << " frames held";
    EXPECT_EQ(held.scene.player.selected, pressed.scene.player.selected) << c.frames << " frames held";
  }
  // Held for long, it goes all the way back to the starting puzzle and stops there.
  SceneDriver s;
  const std::string start = s.board();
  s.press_all(jump_two_session);
  hold_backspace(s, dev_mode::undo_repeat_delay + 1 + 30 * dev_mode::undo_repeat_interval);
  EXPECT_EQ(s.board(), start);
}

TEST(DevScene, AnotherKeyOrLettingGoStopsTheRepeat) {
  SceneDriver s;
  s.press_all(jump_two_session);
  Input held;
  held.hold(SDLK_BACKSPACE);
  s.scene.update(SDLK_BACKSPACE, held, s.report);
  for (int frame = 1; frame < dev_mode::undo_repeat_delay; ++frame) s.scene.update(0, held, s.report);
  s.scene.update(SDLK_q, held, s.report);  // Q while Backspace stays down
  const std::string after_q = s.board();
  for (int frame = 0; frame < 3 * dev_mode::undo_repeat_delay; ++frame) s.scene.update(0, held, s.report);
  EXPECT_EQ(s.board(), after_q);
}

TEST(DevScene, DrawsBadgeBoardAndHintInTheirPlaces) {
  DevScene scene(flat_block_pictures(), flat_avatar_pictures());
  Picture window = picture::blank(1600, 900);
  const SDL_Color badge_colour{200, 10, 10, 255};
  const SDL_Color hint_colour{10, 200, 10, 255};
  Picture badge = picture::blank(30, 24);
  picture::fill(*badge, Colour{badge_colour.r, badge_colour.g, badge_colour.b});
  Picture hint = picture::blank(100, 12);
  picture::fill(*hint, Colour{hint_colour.r, hint_colour.g, hint_colour.b});
  scene.draw(*window, *badge, *hint);

  auto rgb = [&](int x, int y) {
    const SDL_Color c = picture::pixel_at(*window, x, y);
    return std::tuple{c.r, c.g, c.b};
  };
  auto rgb_of = [](SDL_Color c) { return std::tuple{c.r, c.g, c.b}; };
  const auto background = std::tuple<Uint8, Uint8, Uint8>{44, 47, 63};
  EXPECT_EQ(rgb(10, 10), rgb_of(badge_colour));
  EXPECT_EQ(rgb(9, 10), background);
  // The board's top-left corner is at (80, badge height + 20), with the Num_2 there.
  EXPECT_EQ(rgb(80, 44), rgb_of(flat_colour_of(BlockType::Num_2)));
  EXPECT_EQ(rgb(79, 44), background);
  EXPECT_EQ(rgb(80, 43), background);
  EXPECT_EQ(rgb(80 + 128 + 5, 44 + 5), background) << "the No cell at (1, 0) is a hole";
  EXPECT_EQ(rgb(80 + 9 * 128 - 1, 44 + 6 * 128 - 1), rgb_of(flat_colour_of(BlockType::Empty)));
  EXPECT_EQ(rgb(80 + 9 * 128, 44), background);
  // The hint: 40 pixels from the right edge, 20 from the top.
  EXPECT_EQ(rgb(1600 - 40 - 100, 20), rgb_of(hint_colour));
  EXPECT_EQ(rgb(1600 - 40 - 1, 31), rgb_of(hint_colour));
  EXPECT_EQ(rgb(1600 - 40, 20), background);
}
