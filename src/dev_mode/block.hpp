// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code blocks of developer mode. A block's member name is also its word in the block
// language ("Num_2", "Equal", "Vel"), so the names below are data, spelled exactly as shown.
#include <optional>
#include <string_view>

namespace dev_mode {

enum class BlockType {
  Air = 1,
  Arrow_right,  // picture only: the arrow in the empty cell below an If
  No,           // not part of the playing field; every position outside the board reads as No
  Coin,
  Close,
  Death,
  Empty,  // floor: a cell without a block
  Equal,
  Rozi,
  Grass,
  Honey,
  Ice,
  If,
  Jump,
  Key,
  Locked,  // picture only: the lock overlay
  Minus,
  Not,
  Num_0,
  Num_1,
  Num_2,
  Num_3,
  Num_4,
  Num_5,
  Num_6,
  Num_7,
  Num_8,
  Num_9,
  Plus,
  Spike,
  Selected,  // picture only: the overlay on the avatar's held block
  Vel,
  Touch,
  Open,
  X,
  Y,
};

// The number of members; they are numbered 1 to block_type_count in declaration order.
inline constexpr int block_type_count = 36;

// "Num_2" for Num_2, and so on.
std::string_view block_name(BlockType type);

// The member spelled exactly so, case included.
std::optional<BlockType> block_named(std::string_view name);

// One cell of the board. A locked cell is fixed in place: the avatar treats it as a wall.
// The two fields always move together.
struct Block {
  BlockType type = BlockType::Empty;
  bool locked = false;

  friend bool operator==(const Block&, const Block&) = default;
};

}  // namespace dev_mode
