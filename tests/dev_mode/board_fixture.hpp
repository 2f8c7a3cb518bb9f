// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small board for tests, laid from text (see board_text.hpp): "." floor, "Equal*" a locked
// Equal, "@" the avatar's cell (else the avatar stands at (0, 0)).
#include <SDL.h>

#include <string_view>

#include "dev_mode/board_text.hpp"
#include "dev_mode/dev_player.hpp"
#include "dev_mode/grid.hpp"
#include "dev_mode/image_storage.hpp"

// The developer scene's starting puzzle, with the avatar on its start cell.
inline constexpr std::string_view starting_puzzle_text =
      "Num_2 No . . . . . Num_2 Minus\n"
      ".     If . Equal* . Num_1 . . Num_1\n"
      ".     @  . Equal* . No . . .\n"
      ".     .  Jump . Num_0 . . . .\n"
      ".     .  . . . . Vel . .\n"
      ".     .  . . . . . . .\n";

struct TestBoard {
  dev_mode::BoardLayout layout;
  dev_mode::DevPlayer player;
  dev_mode::Grid grid;

  explicit TestBoard(std::string_view text, dev_mode::Image_storage pictures = {},
                     dev_mode::AvatarImages avatar_pictures = {});
  TestBoard(const TestBoard&) = delete;
  TestBoard& operator=(const TestBoard&) = delete;

  std::string text() const { return dev_mode::board_text(grid, player); }
};

// A picture of one cell, fully transparent but for the square [from, to) x [from, to), which
// is opaque in the colour. Distinct colours and squares show which layer lies on top where.
Picture square_picture(SDL_Color colour, int from = 0, int to = dev_mode::block_size);

// Every block kind's picture a full cell of its own colour, except the overlays and the arrow:
// the lock overlay covers only the top-left quarter, the selection overlay only the bottom-right.
dev_mode::Image_storage flat_block_pictures();
SDL_Color flat_colour_of(dev_mode::BlockType type);

// The avatar's five pictures: its own colour per facing, in the centre square [32, 96).
dev_mode::AvatarImages flat_avatar_pictures();
SDL_Color flat_colour_of(dev_mode::PlayerDir direction);
