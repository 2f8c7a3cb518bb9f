#pragma once
// The board of developer mode: width x height cells seen from above, each holding one code
// block or the floor. It draws itself with the avatar and its held block's overlay on top.
#include <SDL.h>

#include <vector>

#include "dev_mode/block.hpp"
#include "dev_mode/image_storage.hpp"

namespace dev_mode {

struct DevPlayer;

// A cell of the board, or an offset between cells; x grows to the right, y downwards.
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Grid {
  int width;
  int height;
  std::vector<std::vector<Block>> grid;  // grid[y][x]; all cells start as unlocked floor
  Image_storage imgs;
  DevPlayer& player;  // drawn on the board; the developer scene owns both

  Grid(int width, int height, DevPlayer& player, Image_storage imgs);

  bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  // The cell's kind; No anywhere outside the board. A locked cell reads as its own kind.
  BlockType get_block(int x, int y) const;

  // The record of a cell on the board (one outside it is the caller's error, and throws).
  Block& block_at(int x, int y);
  const Block& block_at(int x, int y) const;

  // These take a cell on the board.
  void set_block(int x, int y, BlockType btype);
  void lock_block(int x, int y);
  void unlock_block(int x, int y);
  void delete_block(int x, int y);

  // Layers, bottom to top: cells with their lock overlays, the avatar, the overlay on the held
  // block. Everything is cut off at max_x x max_y pixels (the whole board when 0) from the offset.
  void draw(SDL_Surface& display, int offset_x = 0, int offset_y = 0, int scroll_x = 0, int scroll_y = 0,
            int max_x = 0, int max_y = 0) const;

  // Fills, in colour, the cells of the whole board drawn at the offset that no opaque picture
  // paints over (a cell left undrawn, or one whose picture lets the background through).
  void fill_uncovered(SDL_Surface& display, int offset_x, int offset_y, Colour colour) const;

 private:
  // The picture a cell shows, none for a No cell.
  const SDL_Surface* cell_picture(int x, int y) const;
};

}  // namespace dev_mode
