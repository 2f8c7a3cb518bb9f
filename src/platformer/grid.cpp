// The level grid: its cells and their kinds, composing each cell's picture once per load
// (terrain baking), and drawing the composed level.
#include "platformer/grid.hpp"

#include <algorithm>
#include <random>

#include "platformer/world_rect.hpp"

namespace platformer {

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

// Terrain baking: each cell's picture composed from its kind and its neighbours.

namespace {

// One generator for the whole run, seeded unpredictably once, so every load scatters the
// clouds and bushes differently.
int run_random_draw(int low, int high) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(low, high)(generator);
}

// The tiles whose turned forms the grass needs, turned once per bake.
struct TurnedTiles {
  explicit TurnedTiles(const BlockImages& tiles)
      : grass_left(picture::turned_ccw(*tiles.grass, 1)),
        grass_bottom(picture::turned_ccw(*tiles.grass, 2)),
        grass_right(picture::turned_ccw(*tiles.grass, 3)),
        outer_top_left(picture::turned_ccw(*tiles.grass_outer_corner, 1)),
        outer_bottom_right(picture::turned_ccw(*tiles.grass_outer_corner, 3)),
        inner_top_left(picture::turned_ccw(*tiles.grass_inner_corner, 1)),
        inner_bottom_left(picture::turned_ccw(*tiles.grass_inner_corner, 2)),
        inner_bottom_right(picture::turned_ccw(*tiles.grass_inner_corner, 3)) {}
  Picture grass_left, grass_bottom, grass_right;
  Picture outer_top_left, outer_bottom_right;
  Picture inner_top_left, inner_bottom_left, inner_bottom_right;
};

void layer(Block& block, const Picture& tile) { picture::draw(*block.texture, *tile, 0, 0); }

}  // namespace

void Grid::bake_textures() { bake_textures(run_random_draw); }

void Grid::bake_textures(const RandomDraw& draw) {
  const BlockImages& tiles = *tiles_;
  const TurnedTiles turned(tiles);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Block& block = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const auto ground = [&](int dx, int dy) { return get_block(x + dx, y + dy) == BlockType::GROUND; };
      const bool up = ground(0, -1), down = ground(0, 1), left = ground(-1, 0), right = ground(1, 0);
      switch (block.type) {
        case BlockType::GROUND:
          // No grass grows against the world's top or left border; the bottom and right
          // borders count as open air.
          layer(block, tiles.dirt_block);
          if (y > 0 && !up) layer(block, tiles.grass);
          if (x > 0 && !left) layer(block, turned.grass_left);
          if (x > 0 && !left && y > 0 && !up) layer(block, turned.outer_top_left);
          if (y > 0 && !down) layer(block, turned.grass_bottom);
          if (x > 0 && !right) layer(block, turned.grass_right);
          if (x > 0 && !right && !down) layer(block, turned.outer_bottom_right);
          if (!ground(1, -1) && up && right) layer(block, tiles.grass_inner_corner);
          if (!ground(-1, -1) && up && left) layer(block, turned.inner_top_left);
          if (!ground(-1, 1) && down && left) layer(block, turned.inner_bottom_left);
          if (!ground(1, 1) && down && right) layer(block, turned.inner_bottom_right);
          break;
        case BlockType::PLATFORM: layer(block, tiles.platform); break;
        case BlockType::SPIKE: layer(block, tiles.spikes); break;
        case BlockType::COIN: layer(block, tiles.coin); break;
        case BlockType::DOOR: layer(block, tiles.door); break;
        case BlockType::AIR: {
          // Six draws for every air cell, whatever they give, so the count per load is fixed.
          const bool above_ground = down && y > 0;
          if (draw(0, 25) == 0) layer(block, tiles.cloud1);
          if (draw(0, 25) == 0) layer(block, tiles.cloud2);
          if (draw(0, 25) == 0) layer(block, tiles.cloud3);
          if (draw(0, 4) == 0 && above_ground) layer(block, tiles.gbush);
          if (above_ground) layer(block, tiles.short_grass);
          if (draw(0, 6) == 0 && above_ground) layer(block, tiles.rock);
          if (draw(0, 3000) == 0 && above_ground) layer(block, tiles.vexlet);
          break;
        }
        case BlockType::NO: break;
      }
    }
  }
}

void Grid::draw(SDL_Surface& win, std::int64_t offsetx) const {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Block& block = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const std::int64_t left = saturating_sub(std::int64_t{x} * block_size, offsetx);
      picture::draw(win, *block.texture, screen_coordinate(left), y * block_size);
    }
  }
}

}  // namespace platformer
