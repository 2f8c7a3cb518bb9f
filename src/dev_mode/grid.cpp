#include "dev_mode/grid.hpp"

#include <utility>

#include "dev_mode/dev_player.hpp"

namespace dev_mode {

Grid::Grid(int width, int height, DevPlayer& player, Image_storage imgs)
    : width(width),
      height(height),
      grid(static_cast<std::size_t>(height), std::vector<Block>(static_cast<std::size_t>(width))),
      imgs(std::move(imgs)),
      player(player) {}

BlockType Grid::get_block(int x, int y) const { return contains(x, y) ? block_at(x, y).type : BlockType::No; }

Block& Grid::block_at(int x, int y) { return grid.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)); }
const Block& Grid::block_at(int x, int y) const {
  return grid.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x));
}

void Grid::set_block(int x, int y, BlockType btype) { block_at(x, y).type = btype; }
void Grid::lock_block(int x, int y) { block_at(x, y).locked = true; }
void Grid::unlock_block(int x, int y) { block_at(x, y).locked = false; }
void Grid::delete_block(int x, int y) { set_block(x, y, BlockType::Empty); }

const SDL_Surface* Grid::cell_picture(int x, int y) const {
  const BlockType type = get_block(x, y);
  if (type == BlockType::No) return nullptr;
  // The arrow marks an empty cell below an If: the If's action row starts to its right.
  const bool arrow = type == BlockType::Empty && get_block(x, y - 1) == BlockType::If;
  return imgs.get_image(arrow ? BlockType::Arrow_right : type);
}

void Grid::draw(SDL_Surface& display, int offset_x, int offset_y, int scroll_x, int scroll_y, int max_x,
                int max_y) const {
  // Drawing straight into the display through a clip rectangle cuts off what lies beyond the
  // board's area, and blends each picture once, exactly as drawn.
  const int area_width = max_x != 0 ? max_x : width * block_size - scroll_x;
  const int area_height = max_y != 0 ? max_y : height * block_size - scroll_y;
  SDL_Rect previous_clip;
  SDL_GetClipRect(&display, &previous_clip);
  SDL_Rect area{offset_x, offset_y, area_width, area_height};
  SDL_Rect clip;
  if (!SDL_IntersectRect(&area, &previous_clip, &clip)) return;
  SDL_SetClipRect(&display, &clip);

  auto draw_at_cell = [&](const SDL_Surface* picture, int x, int y) {
    if (picture != nullptr)
      picture::draw(display, *picture, offset_x + x * block_size - scroll_x, offset_y + y * block_size - scroll_y);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      draw_at_cell(cell_picture(x, y), x, y);
      if (block_at(x, y).locked)
        draw_at_cell(imgs.get_image(BlockType::Locked), x, y);
    }
  }
  draw_at_cell(player.get_image(), player.x, player.y);
  if (player.selected) {
    const Cell held = player.selected_rel_pos(0, 0, true);
    draw_at_cell(imgs.get_image(BlockType::Selected), held.x, held.y);
  }
  SDL_SetClipRect(&display, &previous_clip);
}

void Grid::fill_uncovered(SDL_Surface& display, int offset_x, int offset_y, Colour colour) const {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const SDL_Surface* cell = cell_picture(x, y);
      if (cell != nullptr && picture::copied_whole(*cell) && cell->w >= block_size && cell->h >= block_size) continue;
      picture::fill(display, SDL_Rect{offset_x + x * block_size, offset_y + y * block_size, block_size, block_size}, colour);
    }
  }
}

}  // namespace dev_mode
