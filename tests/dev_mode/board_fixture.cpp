// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_fixture.hpp"

#include <utility>

using namespace dev_mode;

TestBoard::TestBoard(std::string_view text, Image_storage pictures, AvatarImages avatar_pictures)
    : layout(parse_board(text)),
      player(0, 0, std::move(avatar_pictures)),
      grid(layout.width, layout.height, player, std::move(pictures)) {
  player.grid = &grid;
  lay_out(layout, grid, player);
}

Picture square_picture(SDL_Color colour, int from, int to) {
  Picture result = picture::blank(block_size, block_size);
  SDL_Rect square{from, from, to - from, to - from};
  SDL_FillRect(result.get(), &square, SDL_MapRGBA(result->format, colour.r, colour.g, colour.b, 255));
  return result;
}

SDL_Color flat_colour_of(BlockType type) {
  const auto n = static_cast<Uint8>(type);
  return SDL_Color{static_cast<Uint8>(n * 7), static_cast<Uint8>(200 - n * 5), 100, 255};
}

Image_storage flat_block_pictures() {
  Image_storage pictures;
  for (int n = 1; n <= block_type_count; ++n) {
    const auto type = static_cast<BlockType>(n);
    if (type == BlockType::No) continue;
    const int half = block_size / 2;
    if (type == BlockType::Locked) pictures.block_images[type] = square_picture(flat_colour_of(type), 0, half);
    else if (type == BlockType::Selected) pictures.block_images[type] = square_picture(flat_colour_of(type), half, block_size);
    else pictures.block_images[type] = square_picture(flat_colour_of(type));
  }
  return pictures;
}

SDL_Color flat_colour_of(PlayerDir direction) {
  const auto n = static_cast<Uint8>(direction);
  return SDL_Color{250, static_cast<Uint8>(40 * n), 250, 255};
}

AvatarImages flat_avatar_pictures() {
  AvatarImages pictures;
  for (PlayerDir direction : {PlayerDir::Idle, PlayerDir::Right, PlayerDir::Left, PlayerDir::Up, PlayerDir::Down})
    pictures[direction] = square_picture(flat_colour_of(direction), 32, 96);
  return pictures;
}
