// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level: a rectangle of square cells, each with its kind and its own composed picture.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/picture.hpp"
#include "platformer/world_rect.hpp"
#include "platformer/block_images.hpp"

namespace platformer {

// Source tiles are 32 pixels, shown four times larger: every cell and the blob are 128 pixels.
inline constexpr int image_scale = 4;
inline constexpr int block_size = 32 * image_scale;

enum class BlockType { AIR = 1, GROUND, PLATFORM, SPIKE, COIN, DOOR, NO };

// Level file character to kind; every other character is air.
extern const std::map<char, BlockType> grid_legend;

// The level file character of the air cell where the blob starts, at most one per level;
// without it the blob starts in the top-left cell.
inline constexpr char start_mark = 'B';

// A cell's composed picture, and its rows that are all one colour (most of a level is plain
// sky): those are drawn by fills, which write the frame without reading a picture, one fill
// for a run of them across neighbouring cells.
struct CellLook {
  explicit CellLook(Picture composed) : picture(std::move(composed)), flat_rows(picture::flat_rows(*picture)) {}
  Picture picture;
  std::vector<std::optional<Uint32>> flat_rows;
};

// Cells composed from the same layers share one look, so a load makes one picture per
// distinct composition instead of one per cell.
using CellPicture = std::shared_ptr<const CellLook>;

struct Block {
  BlockType type = BlockType::AIR;
  CellPicture texture;  // the cell's picture, composed once per load
};

// Cells as half-open ranges of columns and rows, inside the grid.
struct CellRange {
  int first_column = 0, end_column = 0;
  int first_row = 0, end_row = 0;
};

// A uniform whole number from low to high inclusive.
using RandomDraw = std::function<int(int low, int high)>;

// Starts the run's random source over from seed, so that the decorations of every later bake
// come out the same in every run; without it each run scatters them anew.
void seed_decorations(std::uint32_t seed);

class Grid {
 public:
  // The tiles must outlive the grid: every cell starts as the air tile.
  Grid(int width, int height, const BlockImages& tiles);

  // Drops every cell and picture and fills the grid with fresh air cells.
  void regenerate(int width, int height);

  // NO for any position outside the grid.
  BlockType get_block(std::int64_t x, std::int64_t y) const;
  // Changes the kind only; the cell keeps its picture until the next bake.
  void set_block(int x, int y, BlockType block_type);

  // Composes every cell's picture from its kind and its neighbours, drawing the air cells'
  // decorations from the run's own random source.
  void bake_textures();
  void bake_textures(const RandomDraw& draw);

  // Exactly the cells whose squares overlap the area (in world pixels).
  CellRange cells_overlapping(const WorldRect& area) const;

  // Every cell's picture, shifted left by offsetx. Only the cells that fall inside win are
  // visited; the others would be clipped whole.
  void draw(SDL_Surface& win, std::int64_t offsetx) const;

  // The part of win that draw paints over entirely (every cell under the window is opaque and
  // a full cell), so nothing drawn there before shows; empty when some cell lets it through.
  SDL_Rect covered_area(const SDL_Surface& win, std::int64_t offsetx) const;

  int width = 0;
  int height = 0;
  std::vector<std::vector<Block>> grid;  // rows from the top, cells from the left
  // The cell where the blob starts, its picture filling the cell: (0, 0) unless the level
  // file marks another.
  int start_column = 0;
  int start_row = 0;

 private:
  // The cells under a window with the camera at offsetx.
  struct VisibleCells {
    int first_column = 0, end_column = 0, end_row = 0;
    int first_left = 0;  // where the first column's left edge falls in the window
  };
  VisibleCells visible_cells(const SDL_Surface& win, std::int64_t offsetx) const;

  const BlockImages* tiles_;
  CellPicture air_;  // the air tile as every fresh cell shows it
};

}  // namespace platformer
