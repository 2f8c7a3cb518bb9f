// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/dev_player.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board_fixture.hpp"
#include "dev_mode/board_text.hpp"

using dev_mode::BlockType;
using dev_mode::Cell;
using dev_mode::PlayerDir;

namespace {

// One step on a small board. held: the side of the block the avatar holds, if any. The
// expected board is in the same text form, which lines its columns up.
struct MoveCase {
  std::string_view what;
  std::string_view board;
  std::optional<PlayerDir> held;
  PlayerDir step;
  std::string_view expected_board;
  PlayerDir expected_facing;
  PlayerDir expected_select_dir;
};

std::string normalised(std::string_view text) {
  TestBoard board(text);
  return board.text();
}

}  // namespace

TEST(DevPlayer, MovesWalkPushAndDrag) {
  using enum PlayerDir;
  const MoveCase cases[] = {
      {"walks onto the floor", "@ . .", {}, Right, ". @ .", Right, Right},
      {"stops at the edge but turns", "@ . .", {}, Left, "@ . .", Left, Left},
      {"pushes a block one cell", "@ Num_1 .", {}, Right, ". @ Num_1", Right, Right},
      {"pushes upwards", ".\nNum_1\n@", {}, Up, "Num_1\n@\n.", Up, Up},
      {"cannot push into the edge", "@ Num_1", {}, Right, "@ Num_1", Right, Right},
      {"cannot push into a No cell", "@ Num_1 No", {}, Right, "@ Num_1 No", Right, Right},
      {"cannot push into a locked block", "@ Num_1 Equal*", {}, Right, "@ Num_1 Equal*", Right, Right},
      {"cannot push two blocks", "@ Num_1 Num_2 .", {}, Right, "@ Num_1 Num_2 .", Right, Right},
      {"a locked block is a wall", "@ Equal* .", {}, Right, "@ Equal* .", Right, Right},
      {"a No cell is never pushed", "@ No .", {}, Right, "@ No .", Right, Right},
      {"pulls a block held behind", ". @ Num_1", Right, Left, "@ Num_1 .", Idle, Right},
      {"drags a block held above sideways", "Num_1 .\n@ .", Up, Right, ". Num_1\n. @", Idle, Up},
      {"drags a block held on the left downwards", "Num_1 @\n.     .", Left, Down, ".     .\nNum_1 @", Idle, Left},
      {"pulls a block held below", ".\n@\nNum_1", Down, Up, "@\nNum_1\n.", Idle, Down},
      {"drags nothing when the held block's way is blocked", "Num_1 Num_2\n@ .", Up, Right, "Num_1 Num_2\n@ .", Idle,
       Up},
      {"drags nothing when the held block's next cell is a wall", ". No\n@ Num_1", Right, Up, ". No\n@ Num_1", Idle,
       Right},
      {"drags nothing when the avatar's own way is blocked", "No .\n@ Num_1", Right, Up, "No .\n@ Num_1", Idle, Right},
      {"pushes a block held straight ahead", "@ Num_1 .", Right, Right, ". @ Num_1", Right, Right},
      {"cannot push a held block into the edge", "@\nNum_1", Down, Down, "@\nNum_1", Down, Down},
  };
  for (const MoveCase& c : cases) {
    TestBoard board(c.board);
    if (c.held) {
      board.player.selected = true;
      board.player.select_dir = *c.held;
    }
    board.player.move(c.step);
    EXPECT_EQ(board.text(), normalised(c.expected_board)) << c.what;
    EXPECT_EQ(board.player.direction, c.expected_facing) << c.what;
    EXPECT_EQ(board.player.select_dir, c.expected_select_dir) << c.what;
    EXPECT_EQ(board.player.selected, c.held.has_value()) << c.what << ": moving never changes the hold";
  }
}

TEST(DevPlayer, StartingPuzzleBlocksTheFirstStepUp) {
  // The If above the avatar has the No wall behind it.
  TestBoard board(
      "Num_2 No . . . . . Num_2 Minus\n"
      ".     If . Equal* . Num_1 . . Num_1\n"
      ".     @  . Equal* . No . . .\n");
  board.player.move(PlayerDir::Up);
  EXPECT_EQ((Cell{board.player.x, board.player.y}), (Cell{1, 2}));
  EXPECT_EQ(board.grid.get_block(1, 1), BlockType::If);
  EXPECT_EQ(board.player.direction, PlayerDir::Up);
  EXPECT_EQ(board.player.select_dir, PlayerDir::Up);
}

TEST(DevPlayer, GridBlockReadsLockedCellsAndTheEdgeAsWalls) {
  TestBoard board("Equal* Num_1\n@ .");
  EXPECT_EQ(board.player.grid_block(0, -1), BlockType::No);
  EXPECT_EQ(board.grid.get_block(0, 0), BlockType::Equal);
  EXPECT_EQ(board.player.grid_block(1, -1), BlockType::Num_1);
  EXPECT_EQ(board.player.grid_block(-1, 0), BlockType::No);
  EXPECT_EQ(board.player.grid_block(0, 1), BlockType::No);
  EXPECT_EQ(board.player.grid_block(0, 0), BlockType::Empty);
}

TEST(DevPlayer, SwapExchangesWholeRecords) {
  TestBoard board("Equal* Num_1\n@ .");
  board.player.swap_grid_block(0, 0, 1, 1);
  EXPECT_EQ(board.text(), normalised(". Num_1\n@ Equal*"));
}

TEST(DevPlayer, SelectedRelPosShiftsTowardsTheHeldSide) {
  TestBoard board(". . .\n. @ .\n. . .");
  board.player.select_dir = PlayerDir::Up;
  EXPECT_EQ(board.player.selected_rel_pos(0, 0), (Cell{0, -1}));
  EXPECT_EQ(board.player.selected_rel_pos(1, 0, true), (Cell{2, 0}));
  board.player.select_dir = PlayerDir::Left;
  EXPECT_EQ(board.player.selected_rel_pos(0, 1, true), (Cell{0, 2}));
}
