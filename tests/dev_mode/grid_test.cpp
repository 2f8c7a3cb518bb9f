#include "dev_mode/grid.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "board_fixture.hpp"
#include "dev_mode/dev_player.hpp"

using dev_mode::BlockType;
using dev_mode::block_size;
using dev_mode::PlayerDir;

namespace {

constexpr SDL_Color background{1, 2, 3, 255};
constexpr int offset_x = 10;
constexpr int offset_y = 20;

// Points inside a cell: where only the lock overlay reaches, where only the avatar reaches,
// where only the selection overlay reaches, and where only the cell's own picture shows.
enum class Spot { LockCorner, Centre, SelectionCorner, PlainCorner };

struct Drawn {
  Picture display;
  SDL_Color at(int x, int y, Spot spot) const {
    const int inside[][2] = {{16, 16}, {64, 64}, {112, 112}, {112, 16}};
    const auto [dx, dy] = inside[static_cast<int>(spot)];
    return picture::pixel_at(*display, offset_x + x * block_size + dx, offset_y + y * block_size + dy);
  }
};

Picture background_display(int width, int height) {
  Picture display = picture::blank(width, height);
  picture::fill(*display, Colour{background.r, background.g, background.b});
  return display;
}

void expect_colour(SDL_Color actual, SDL_Color expected, const char* what) {
  EXPECT_EQ((std::tuple{actual.r, actual.g, actual.b, actual.a}),
            (std::tuple{expected.r, expected.g, expected.b, expected.a}))
      << what;
}

}  // namespace

// Row 0: a block, an If, a locked Equal, a locked If, an If over a block, floor, a hole.
// Row 1: the avatar on floor, the arrow, a locked hole, the arrow under the locked If, ...
constexpr std::string_view layered_board =
    "Num_1 If Equal* If* If    . No\n"
    "@     .  No*    .   Num_2 . .\n";

TEST(GridDraw, LayersCellsLocksAvatarAndSelection) {
  TestBoard board(layered_board, flat_block_pictures(), flat_avatar_pictures());
  board.player.selected = true;
  board.player.select_dir = PlayerDir::Up;
  board.player.direction = PlayerDir::Right;
  Drawn drawn{background_display(7 * block_size + 2 * offset_x, 2 * block_size + 2 * offset_y)};
  board.grid.draw(*drawn.display, offset_x, offset_y);

  using enum Spot;
  struct Expectation {
    int x, y;
    Spot spot;
    SDL_Color colour;
    const char* what;
  };
  const Expectation expectations[] = {
      {0, 0, PlainCorner, flat_colour_of(BlockType::Num_1), "the held block's own picture"},
      {0, 0, SelectionCorner, flat_colour_of(BlockType::Selected), "the selection overlay over the held block"},
      {1, 0, LockCorner, flat_colour_of(BlockType::If), "an unlocked If"},
      {2, 0, PlainCorner, flat_colour_of(BlockType::Equal), "a locked Equal shows its picture"},
      {2, 0, LockCorner, flat_colour_of(BlockType::Locked), "with the lock overlay on top"},
      {3, 0, LockCorner, flat_colour_of(BlockType::Locked), "a locked If"},
      {5, 0, PlainCorner, flat_colour_of(BlockType::Empty), "floor in row 0 never shows the arrow"},
      {6, 0, PlainCorner, background, "a No cell is a hole"},
      {0, 1, Centre, flat_colour_of(PlayerDir::Right), "the avatar's facing picture"},
      {0, 1, PlainCorner, flat_colour_of(BlockType::Empty), "over its floor cell"},
      {1, 1, PlainCorner, flat_colour_of(BlockType::Arrow_right), "floor below an If shows the arrow"},
      {2, 1, LockCorner, flat_colour_of(BlockType::Locked), "a locked No shows the lock overlay"},
      {2, 1, PlainCorner, background, "and nothing of its own"},
      {3, 1, PlainCorner, flat_colour_of(BlockType::Arrow_right), "floor below a locked If shows the arrow"},
      {4, 1, PlainCorner, flat_colour_of(BlockType::Num_2), "a block below an If shows its own picture"},
      {5, 1, PlainCorner, flat_colour_of(BlockType::Empty), "floor below floor"},
  };
  for (const Expectation& e : expectations) expect_colour(drawn.at(e.x, e.y, e.spot), e.colour, e.what);
  expect_colour(picture::pixel_at(*drawn.display, offset_x - 1, offset_y), background, "left of the board");
  expect_colour(picture::pixel_at(*drawn.display, offset_x + 7 * block_size, offset_y), background, "right of it");
}

TEST(GridDraw, TheAvatarCoversTheArrowUnderIt) {
  TestBoard board("If .\n@ .\n", flat_block_pictures(), flat_avatar_pictures());
  Drawn drawn{background_display(2 * block_size + 2 * offset_x, 2 * block_size + 2 * offset_y)};
  board.grid.draw(*drawn.display, offset_x, offset_y);
  expect_colour(drawn.at(0, 1, Spot::Centre), flat_colour_of(PlayerDir::Idle), "the idle avatar");
  expect_colour(drawn.at(0, 1, Spot::PlainCorner), flat_colour_of(BlockType::Arrow_right), "the arrow beneath");
}

TEST(GridDraw, CutsOffAtTheMaximumSizeAndShiftsByTheScroll) {
  TestBoard board(layered_board, flat_block_pictures(), flat_avatar_pictures());
  Drawn drawn{background_display(7 * block_size + 2 * offset_x, 2 * block_size + 2 * offset_y)};
  board.grid.draw(*drawn.display, offset_x, offset_y, 0, 0, block_size + block_size / 2, block_size);
  expect_colour(drawn.at(1, 0, Spot::LockCorner), flat_colour_of(BlockType::If), "inside the maximum size");
  expect_colour(drawn.at(1, 0, Spot::PlainCorner), background, "beyond the maximum width");
  expect_colour(drawn.at(0, 1, Spot::PlainCorner), background, "beyond the maximum height");

  Drawn scrolled{background_display(7 * block_size + 2 * offset_x, 2 * block_size + 2 * offset_y)};
  board.grid.draw(*scrolled.display, offset_x, offset_y, block_size, 0);
  expect_colour(scrolled.at(0, 0, Spot::LockCorner), flat_colour_of(BlockType::If), "one cell scrolled to the left");
  expect_colour(scrolled.at(6, 0, Spot::PlainCorner), background, "the area is one cell narrower");
}

// The scene's background shows only where a cell's picture leaves the cell uncovered: a hole
// (which has no picture) and the see-through arrow under an If; nothing beyond the board.
TEST(GridDraw, FillsOnlyTheCellsItsPicturesLeaveUncovered) {
  dev_mode::Image_storage pictures = flat_block_pictures();
  pictures.block_images[BlockType::Arrow_right] = square_picture(flat_colour_of(BlockType::Arrow_right), 0, 64);
  for (auto& [type, picture] : pictures.block_images) picture::settle_blending(*picture);  // as loaded ones are
  TestBoard board("No If\n.  .\n", std::move(pictures), flat_avatar_pictures());
  Drawn drawn{background_display(3 * block_size + 2 * offset_x, 3 * block_size + 2 * offset_y)};
  constexpr SDL_Color filling{200, 100, 50, 255};
  board.grid.fill_uncovered(*drawn.display, offset_x, offset_y, Colour{filling.r, filling.g, filling.b});
  expect_colour(drawn.at(0, 0, Spot::PlainCorner), filling, "the hole");
  expect_colour(drawn.at(1, 0, Spot::PlainCorner), background, "the If covers its cell");
  expect_colour(drawn.at(0, 1, Spot::PlainCorner), background, "the floor covers its cell");
  expect_colour(drawn.at(1, 1, Spot::PlainCorner), filling, "the arrow under the If lets it show");
  expect_colour(drawn.at(2, 0, Spot::PlainCorner), background, "right of the board");
  expect_colour(drawn.at(0, 2, Spot::PlainCorner), background, "below the board");
}

TEST(Grid, ReadsNoOffTheBoardAndChangesCellsInPlace) {
  TestBoard board(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                  ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . Num_7\n");
  for (auto [x, y] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 6}}) EXPECT_EQ(board.grid.get_block(x, y), BlockType::No);
  EXPECT_EQ(board.grid.get_block(8, 5), BlockType::Num_7);

  board.grid.set_block(2, 1, BlockType::Equal);
  board.grid.lock_block(2, 1);
  EXPECT_EQ(board.grid.get_block(2, 1), BlockType::Equal) << "a locked cell reads as its own kind";
  board.grid.delete_block(2, 1);
  EXPECT_EQ(board.grid.block_at(2, 1), (dev_mode::Block{BlockType::Empty, true})) << "deleting keeps the lock";
  board.grid.unlock_block(2, 1);
  EXPECT_FALSE(board.grid.block_at(2, 1).locked);
}

TEST(ImageStorage, KindsWithoutAPictureShowTheFloor) {
  const dev_mode::Image_storage pictures = flat_block_pictures();
  EXPECT_EQ(pictures.get_image(BlockType::No), pictures.get_image(BlockType::Empty));
  EXPECT_NE(pictures.get_image(BlockType::If), pictures.get_image(BlockType::Empty));
}
