// SPDX-License-Identifier: GPL-3.0-or-later
// The level grid: its cells and their kinds, composing each cell's picture once per load
// (terrain baking), and drawing the composed level.
#include "platformer/grid.hpp"

#include <algorithm>
#include <array>
#include <random>
#include <unordered_map>
#include <utility>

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
  start_column = 0;
  start_row = 0;
  // A size of 0 or below leaves the level without cells.
  grid.clear();
  air_ = std::make_shared<const CellLook>(picture::copy_of(*tiles_->air));
  grid.resize(static_cast<std::size_t>(std::max(0, height)));
  for (std::vector<Block>& row : grid) {
    row.resize(static_cast<std::size_t>(std::max(0, width)));
    for (Block& block : row) block.texture = air_;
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
std::mt19937& run_generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

int run_random_draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(run_generator()); }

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

// An air cell's decorations: each shows where a draw from 0 to its top gives 0, so a cloud of
// each kind in one air cell of 26, and above ground a bush in one of 5, a rock in one of 7 and
// a vexlet in one of 3001.
constexpr int cloud_draw_top = 25;
constexpr int bush_draw_top = 4;
constexpr int rock_draw_top = 6;
constexpr int vexlet_draw_top = 3000;

// Every layer a cell of one kind can get, bottom to top.
constexpr std::size_t most_layers = 11;
using LayerStack = std::array<const SDL_Surface*, most_layers>;

// Which layers of its kind's stack a cell gets: with its kind, this names its picture.
struct Composition {
  BlockType type = BlockType::NO;
  unsigned layers = 0;  // bit i: layer i of the kind's stack
  bool operator==(const Composition&) const = default;
};

struct CompositionHash {
  std::size_t operator()(const Composition& c) const {
    return std::hash<unsigned>{}(c.layers * 8u + static_cast<unsigned>(c.type));
  }
};

unsigned bits(std::initializer_list<bool> conditions) {
  unsigned result = 0, bit = 1;
  for (const bool condition : conditions) {
    if (condition) result |= bit;
    bit <<= 1;
  }
  return result;
}

}  // namespace

void seed_decorations(std::uint32_t seed) { run_generator().seed(seed); }

void Grid::bake_textures() { bake_textures(run_random_draw); }

void Grid::bake_textures(const RandomDraw& draw) {
  const BlockImages& tiles = *tiles_;
  const TurnedTiles turned(tiles);
  const auto stack_of = [&](BlockType type) -> LayerStack {
    switch (type) {
      case BlockType::GROUND:
        return {tiles.dirt_block.get(), tiles.grass.get(), turned.grass_left.get(), turned.outer_top_left.get(),
                turned.grass_bottom.get(), turned.grass_right.get(), turned.outer_bottom_right.get(),
                tiles.grass_inner_corner.get(), turned.inner_top_left.get(), turned.inner_bottom_left.get(),
                turned.inner_bottom_right.get()};
      case BlockType::AIR:
        return {tiles.cloud1.get(), tiles.cloud2.get(), tiles.cloud3.get(), tiles.gbush.get(),
                tiles.short_grass.get(), tiles.rock.get(), tiles.vexlet.get()};
      case BlockType::PLATFORM: return {tiles.platform.get()};
      case BlockType::SPIKE: return {tiles.spikes.get()};
      case BlockType::COIN: return {tiles.coin.get()};
      case BlockType::DOOR: return {tiles.door.get()};
      case BlockType::NO: break;
    }
    return {};
  };
  // Drawn once per composition: the air tile with the layers on top, each at (0, 0).
  std::unordered_map<Composition, CellPicture, CompositionHash> composed;
  const auto picture_of = [&](const Composition& composition) -> CellPicture {
    if (composition.layers == 0) return air_;
    CellPicture& known = composed[composition];
    if (!known) {
      Picture cell = picture::copy_of(*air_->picture);
      const LayerStack stack = stack_of(composition.type);
      for (std::size_t i = 0; i < stack.size(); ++i)
        if ((composition.layers >> i & 1u) != 0) picture::draw(*cell, *stack[i], 0, 0);
      // Opaque only when every pixel still is: a half-transparent layer can leave an air
      // pixel a shade short of opaque.
      picture::settle_blending(*cell);
      known = std::make_shared<const CellLook>(std::move(cell));
    }
    return known;
  };

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Block& block = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const auto ground = [&](int dx, int dy) { return get_block(x + dx, y + dy) == BlockType::GROUND; };
      const bool up = ground(0, -1), down = ground(0, 1), left = ground(-1, 0), right = ground(1, 0);
      unsigned layers = 0;
      switch (block.type) {
        case BlockType::GROUND:
          // No grass grows against the world's top or left border; the bottom and right
          // borders count as open air.
          layers = bits({true, y > 0 && !up, x > 0 && !left, x > 0 && !left && y > 0 && !up, y > 0 && !down,
                         x > 0 && !right, x > 0 && !right && !down, !ground(1, -1) && up && right,
                         !ground(-1, -1) && up && left, !ground(-1, 1) && down && left,
                         !ground(1, 1) && down && right});
          break;
        case BlockType::PLATFORM:
        case BlockType::SPIKE:
        case BlockType::COIN:
        case BlockType::DOOR: layers = 1; break;
        case BlockType::AIR: {
          // Six draws for every air cell, whatever they give, in this order, so the count per
          // load is fixed.
          const bool above_ground = down && y > 0;
          const bool cloud1 = draw(0, cloud_draw_top) == 0;
          const bool cloud2 = draw(0, cloud_draw_top) == 0;
          const bool cloud3 = draw(0, cloud_draw_top) == 0;
          const bool bush = draw(0, bush_draw_top) == 0 && above_ground;
          const bool rock = draw(0, rock_draw_top) == 0 && above_ground;
          const bool vexlet = draw(0, vexlet_draw_top) == 0 && above_ground;
          layers = bits({cloud1, cloud2, cloud3, bush, above_ground, rock, vexlet});
          break;
        }
        case BlockType::NO: break;
      }
      block.texture = picture_of(Composition{block.type, layers});
    }
  }
}

namespace {

// The cell along one axis that holds a world position, counted from the world's origin (so
// rounded toward minus infinity).
std::int64_t cell_holding(std::int64_t position) {
  const std::int64_t quotient = position / block_size;
  return position % block_size < 0 ? quotient - 1 : quotient;
}

// The cells along one axis that overlap [low, high), within 0 to count: a cell overlaps when
// its start lies before high and its end after low.
std::pair<int, int> cells_between(std::int64_t low, std::int64_t high, int count) {
  const std::int64_t first = std::clamp<std::int64_t>(cell_holding(low), 0, count);
  const std::int64_t end = std::clamp<std::int64_t>(cell_holding(saturating_sub(high, 1)) + 1, 0, count);
  return {static_cast<int>(first), static_cast<int>(end)};
}

}  // namespace

CellRange Grid::cells_overlapping(const WorldRect& area) const {
  const auto [first_column, end_column] = cells_between(area.left, area.right(), std::max(0, width));
  const auto [first_row, end_row] = cells_between(area.top, area.bottom(), std::max(0, height));
  return {first_column, end_column, first_row, end_row};
}

Grid::VisibleCells Grid::visible_cells(const SDL_Surface& win, std::int64_t offsetx) const {
  // The columns from the one the window's left edge falls in to the one its right edge falls
  // in, and the rows above its bottom.
  const std::int64_t window_right = saturating_add(offsetx, win.w);
  VisibleCells cells;
  cells.first_column = static_cast<int>(std::clamp<std::int64_t>(offsetx / block_size, 0, width));
  cells.end_column = window_right <= 0 ? 0 : static_cast<int>(std::clamp<std::int64_t>((window_right - 1) / block_size + 1, 0, width));
  cells.end_row = std::clamp((win.h + block_size - 1) / block_size, 0, std::max(0, height));
  cells.first_left = screen_coordinate(saturating_sub(std::int64_t{cells.first_column} * block_size, offsetx));
  return cells;
}

void Grid::draw(SDL_Surface& win, std::int64_t offsetx) const {
  const VisibleCells cells = visible_cells(win, offsetx);
  std::vector<picture::RowPiece> pieces;
  pieces.reserve(static_cast<std::size_t>(std::max(0, cells.end_column - cells.first_column)));
  for (int y = 0; y < cells.end_row; ++y) {
    pieces.clear();
    int left = cells.first_left;
    for (int x = cells.first_column; x < cells.end_column; ++x, left += block_size) {
      const CellLook& look = *grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].texture;
      pieces.push_back({look.picture.get(), left, look.flat_rows});
    }
    picture::draw_row(win, pieces, y * block_size);
  }
}

SDL_Rect Grid::covered_area(const SDL_Surface& win, std::int64_t offsetx) const {
  const VisibleCells cells = visible_cells(win, offsetx);
  for (int y = 0; y < cells.end_row; ++y) {
    for (int x = cells.first_column; x < cells.end_column; ++x) {
      const SDL_Surface& cell = *grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].texture->picture;
      if (!picture::copied_whole(cell) || cell.w != block_size || cell.h != block_size) return SDL_Rect{0, 0, 0, 0};
    }
  }
  const int left = std::max(0, cells.first_left);
  const int right = std::min(win.w, cells.first_left + (cells.end_column - cells.first_column) * block_size);
  const int bottom = std::min(win.h, cells.end_row * block_size);
  if (left >= right || bottom <= 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, 0, right - left, bottom};
}

}  // namespace platformer
