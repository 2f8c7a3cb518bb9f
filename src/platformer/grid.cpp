#include "platformer/grid.hpp"

#include <algorithm>

const std::map<char, BlockType> grid_legend{
    {'A', BlockType::AIR},  {'G', BlockType::GROUND}, {'P', BlockType::PLATFORM},
    {'S', BlockType::SPIKE}, {'D', BlockType::DOOR},  {'C', BlockType::COIN},
};

Grid::Grid(int width, int height, const BlockImages& tiles) : tiles_(&tiles) { regenerate(width, height); }

void Grid::regenerate(int new_width, int new_height) {
  width = new_width;
  height = new_height;
  // A size of 0 or below leaves the level without cells.
  grid.clear();
  grid.resize(static_cast<std::size_t>(std::max(0, height)));
  for (std::vector<Block>& row : grid) {
    row.resize(static_cast<std::size_t>(std::max(0, width)));
    for (Block& block : row) block.texture = picture::copy_of(*tiles_->air);
  }
}

BlockType Grid::get_block(std::int64_t x, std::int64_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return BlockType::NO;
  return grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].type;
}

void Grid::set_block(int x, int y, BlockType block_type) {
  grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].type = block_type;
}
