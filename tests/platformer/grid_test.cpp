// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's terrain baking, with marker tiles: every tile is transparent but for its own mark
// in its own colour, so a cell's picture tells which layers it received and which way each was
// turned.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "level_fixture.hpp"
#include "support/reference_drawing.hpp"

using namespace platformer;

namespace {

constexpr int side = 8;
constexpr int last = side - 1;
constexpr int middle = 3;

struct Mark {
  std::string_view file;
  Colour colour;
  int x, y, w, h;  // the opaque part of the tile
};

// Grass marks its top row, the corner tiles their top-right pixel, dirt and sky fill the cell,
// and the other tiles a pixel each, apart from one another.
constexpr Mark marks[] = {
    {"air.png", {100, 150, 250}, 0, 0, side, side},     {"dirt_block.png", {120, 70, 20}, 0, 0, side, side},
    {"grass.png", {0, 200, 0}, 0, 0, side, 1},          {"grass_inner_corner.png", {250, 0, 0}, last, 0, 1, 1},
    {"grass_outer_corner.png", {250, 250, 0}, last, 0, 1, 1},
    {"cloud1.png", {1, 1, 1}, 1, 1, 1, 1},              {"cloud2.png", {2, 2, 2}, 2, 1, 1, 1},
    {"cloud3.png", {3, 3, 3}, 3, 1, 1, 1},              {"platform.png", {4, 4, 4}, 1, 2, 1, 1},
    {"spikes.png", {5, 5, 5}, 2, 2, 1, 1},              {"Coin.png", {6, 6, 6}, 3, 2, 1, 1},
    {"door.png", {7, 7, 7}, 4, 2, 1, 1},                {"gbush.png", {8, 8, 8}, 1, 5, 1, 1},
    {"short_grass.png", {9, 9, 9}, 2, 5, 1, 1},         {"rock.png", {10, 10, 10}, 3, 5, 1, 1},
    {"vexlet.png", {11, 11, 11}, 4, 5, 1, 1},
};

const Mark& mark_of(std::string_view file) {
  for (const Mark& mark : marks)
    if (mark.file == file) return mark;
  throw std::logic_error("no mark");
}

const BlockImages& marker_tiles() {
  static const BlockImages tiles = make_block_images([](std::string_view file) {
    const Mark& mark = mark_of(file);
    Picture tile = picture::blank(side, side);
    SDL_Rect area{mark.x, mark.y, mark.w, mark.h};
    SDL_FillRect(tile.get(), &area, SDL_MapRGBA(tile->format, mark.colour.r, mark.colour.g, mark.colour.b, 255));
    return tile;
  });
  return tiles;
}

bool shows(const Block& block, int x, int y, std::string_view file) {
  const SDL_Color pixel = picture::pixel_at(*block.texture->picture, x, y);
  const Colour& colour = mark_of(file).colour;
  return pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b;
}

// The layers a ground cell shows: the grass edges by their middle pixels, the corners by
// their corner pixels (drawn after the edges, so they show on top of them).
std::set<std::string> ground_layers(const Block& block) {
  std::set<std::string> layers;
  if (shows(block, middle, middle, "dirt_block.png")) layers.insert("dirt");
  const struct {
    const char* name;
    int x, y;
  } edges[] = {{"top", middle, 0}, {"left", 0, middle}, {"bottom", middle, last}, {"right", last, middle}},
    corners[] = {{"top-right", last, 0}, {"top-left", 0, 0}, {"bottom-left", 0, last}, {"bottom-right", last, last}};
  for (const auto& edge : edges)
    if (shows(block, edge.x, edge.y, "grass.png")) layers.insert(std::string("grass ") + edge.name);
  for (const auto& corner : corners) {
    if (shows(block, corner.x, corner.y, "grass_inner_corner.png")) layers.insert(std::string("inner ") + corner.name);
    if (shows(block, corner.x, corner.y, "grass_outer_corner.png")) layers.insert(std::string("outer ") + corner.name);
  }
  return layers;
}

int no_decoration(int, int high) { return high; }

Grid baked(const std::vector<std::string>& rows, const RandomDraw& draw = no_decoration) {
  Grid grid = grid_of_rows(rows, marker_tiles());
  grid.bake_textures(draw);
  return grid;
}

const Block& cell(const Grid& grid, int x, int y) { return grid.grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }

struct GroundCase {
  const char* name;
  std::vector<std::string> rows;
  int x, y;
  std::set<std::string> layers;
};

void PrintTo(const GroundCase& c, std::ostream* out) {
  *out << c.name << ": cell " << c.x << "," << c.y << " of " << testing::PrintToString(c.rows);
}

class GroundBaking : public testing::TestWithParam<GroundCase> {};

TEST_P(GroundBaking, GetsTheLayersItsNeighboursCallFor) {
  const GroundCase& c = GetParam();
  EXPECT_EQ(ground_layers(cell(baked(c.rows), c.x, c.y)), c.layers);
}

const std::set<std::string> isolated{"dirt",        "grass top",       "grass left",         "grass bottom",
                                     "grass right", "outer top-left", "outer bottom-right"};

INSTANTIATE_TEST_SUITE_P(
    Baking, GroundBaking,
    testing::Values(
        GroundCase{"Isolated", {"AAA", "AGA", "AAA"}, 1, 1, isolated},
        GroundCase{"AllEightNeighboursGround", {"GGG", "GGG", "GGG"}, 1, 1, {"dirt"}},
        GroundCase{"InnerTopRight", {"AGA", "AGG", "AAA"}, 1, 1,
                   {"dirt", "grass left", "grass bottom", "inner top-right"}},
        GroundCase{"InnerTopLeft", {"AGA", "GGA", "AAA"}, 1, 1,
                   {"dirt", "grass bottom", "grass right", "outer bottom-right", "inner top-left"}},
        GroundCase{"NoInnerCornerWithoutBothSides", {"GGA", "AGA", "AAA"}, 1, 1,
                   {"dirt", "grass left", "grass bottom", "grass right", "outer bottom-right"}},
        GroundCase{"AllFourInnerCorners", {"AGA", "GGG", "AGA"}, 1, 1,
                   {"dirt", "inner top-right", "inner top-left", "inner bottom-left", "inner bottom-right"}},
        GroundCase{"ColumnZeroGetsNoSideGrass", {"AAA", "GAA", "AAA"}, 0, 1, {"dirt", "grass top", "grass bottom"}},
        GroundCase{"RowZeroGetsNoTopOrBottomGrass", {"AGA", "AAA"}, 1, 0,
                   {"dirt", "grass left", "grass right", "outer bottom-right"}},
        GroundCase{"OriginGetsNothingButDirt", {"GA", "AA"}, 0, 0, {"dirt"}},
        GroundCase{"BottomRowFacesOutwards", {"AAA", "GGG"}, 1, 1, {"dirt", "grass top", "grass bottom"}},
        GroundCase{"RightColumnFacesOutwards", {"AAG", "AAG"}, 2, 1,
                   {"dirt", "grass left", "grass bottom", "grass right", "outer bottom-right"}}),
    [](const testing::TestParamInfo<GroundCase>& info) { return info.param.name; });

TEST(Baking, SpecialKindsShowTheirTileOverTheSkyAndNoClouds) {
  const Grid grid = baked({"PSCD"}, [](int, int) { return 0; });
  const char* tiles[] = {"platform.png", "spikes.png", "Coin.png", "door.png"};
  for (int x = 0; x < 4; ++x) {
    const Block& block = cell(grid, x, 0);
    const Mark& own = mark_of(tiles[x]);
    EXPECT_TRUE(shows(block, own.x, own.y, tiles[x])) << tiles[x];
    EXPECT_TRUE(shows(block, 0, 0, "air.png")) << tiles[x];
    EXPECT_TRUE(shows(block, 1, 1, "air.png")) << tiles[x] << " got a cloud";
  }
}

// The decorations a cell shows, by their marks.
std::set<std::string_view> decorations(const Block& block) {
  std::set<std::string_view> found;
  for (std::string_view file : {"cloud1.png", "cloud2.png", "cloud3.png", "gbush.png", "short_grass.png", "rock.png",
                                "vexlet.png"}) {
    const Mark& mark = mark_of(file);
    if (shows(block, mark.x, mark.y, file)) found.insert(file);
  }
  return found;
}

TEST(Baking, AirAboveGroundGetsEveryDecorationThatDrawsZero) {
  const Grid grid = baked({"AAA", "AAA", "GGG"}, [](int, int) { return 0; });
  EXPECT_EQ(decorations(cell(grid, 1, 1)),
            (std::set<std::string_view>{"cloud1.png", "cloud2.png", "cloud3.png", "gbush.png", "short_grass.png",
                                        "rock.png", "vexlet.png"}));
  EXPECT_EQ(decorations(cell(grid, 1, 0)), (std::set<std::string_view>{"cloud1.png", "cloud2.png", "cloud3.png"}));
}

TEST(Baking, TuftGrowsAboveGroundWhateverTheDraws) {
  const Grid grid = baked({"AAA", "GGG"});
  EXPECT_EQ(decorations(cell(grid, 1, 0)), std::set<std::string_view>{}) << "row 0 never grows decorations";
  const Grid lower = baked({"AAA", "AAA", "GGG"});
  EXPECT_EQ(decorations(cell(lower, 1, 1)), std::set<std::string_view>{"short_grass.png"});
}

TEST(Baking, EachDrawDecidesItsOwnLayer) {
  // Draws in order: cloud1, cloud2, cloud3, bush, rock, vexlet; zero only for cloud2 and rock.
  int call = 0;
  const Grid grid = baked({"A", "A", "G"}, [&](int, int high) {
    const int index = call++ % 6;
    return index == 1 || index == 4 ? 0 : high;
  });
  EXPECT_EQ(decorations(cell(grid, 0, 1)), (std::set<std::string_view>{"cloud2.png", "short_grass.png", "rock.png"}));
}

TEST(Baking, SixDrawsPerAirCellInRowOrderAndNoneForOtherKinds) {
  std::vector<std::pair<int, int>> draws;
  baked({"AGA", "SAP", "CDA"}, [&](int low, int high) {
    draws.emplace_back(low, high);
    return high;
  });
  const std::vector<std::pair<int, int>> per_cell{{0, 25}, {0, 25}, {0, 25}, {0, 4}, {0, 6}, {0, 3000}};
  ASSERT_EQ(draws.size(), 4 * per_cell.size());
  for (std::size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i], per_cell[i % 6]) << i;
}

TEST(Baking, RunGeneratorBakesEveryAirCell) {
  Grid grid = grid_of_rows({"AAAA", "AAAA", "GGGG"}, marker_tiles());
  grid.bake_textures();
  EXPECT_TRUE(decorations(cell(grid, 0, 1)).contains("short_grass.png"));
}

// Every cell's decorations, row by row, after a bake from the run's own random source.
std::vector<std::set<std::string_view>> run_decorations() {
  Grid grid = grid_of_rows(std::vector<std::string>(12, "AAAAAAAAAAAAAAAAAAAA"), marker_tiles());
  grid.bake_textures();
  std::vector<std::set<std::string_view>> found;
  for (const std::vector<Block>& row : grid.grid)
    for (const Block& block : row) found.push_back(decorations(block));
  return found;
}

TEST(Baking, ASeedRepeatsTheRunsDecorations) {
  seed_decorations(7);
  const auto first = run_decorations();
  seed_decorations(7);
  EXPECT_EQ(run_decorations(), first);
  seed_decorations(8);
  EXPECT_NE(run_decorations(), first);
}

TEST(Baking, SetBlockKeepsTheBakedPicture) {
  Grid grid = baked({"C"});
  grid.set_block(0, 0, BlockType::AIR);
  EXPECT_TRUE(shows(cell(grid, 0, 0), 3, 2, "Coin.png"));
}

TEST(Baking, DrawShiftsTheLevelByTheCamera) {
  const Grid grid = baked({"GA"});
  Picture window = picture::blank(3 * side, side);
  grid.draw(*window, -side);
  const Colour dirt = mark_of("dirt_block.png").colour;
  const SDL_Color at_one_cell = picture::pixel_at(*window, side + middle, middle);
  EXPECT_EQ(at_one_cell.r, dirt.r);
  EXPECT_EQ(picture::pixel_at(*window, middle, middle).a, 0) << "left of the level stays untouched";
}

TEST(Baking, CellsComposedAlikeShareOnePicture) {
  const Grid grid = baked({"AAAAA", "AAAAA", "GGGGG", "GGGGG"});
  // Row 0 is plain air, row 1 air with its tuft, row 2 ground with grass on top (and on the
  // right at the world's right border).
  EXPECT_EQ(cell(grid, 0, 0).texture, cell(grid, 4, 0).texture);
  EXPECT_EQ(cell(grid, 0, 1).texture, cell(grid, 3, 1).texture);
  EXPECT_NE(cell(grid, 0, 0).texture, cell(grid, 0, 1).texture);
  EXPECT_EQ(cell(grid, 1, 2).texture, cell(grid, 3, 2).texture);
  EXPECT_NE(cell(grid, 3, 2).texture, cell(grid, 4, 2).texture);
  EXPECT_NE(cell(grid, 1, 2).texture, cell(grid, 1, 3).texture);
}

// An opaque sky with a half-transparent cloud: the cloud leaves its pixel a shade short of
// opaque, so that cell must still be blended, while the plain sky is copied.
TEST(Baking, ACellIsCopiedOnlyWhileEveryPixelIsOpaque) {
  const BlockImages tiles = make_block_images([](std::string_view file) {
    Picture tile = picture::blank(side, side);
    if (file == "air.png") picture::fill(*tile, Colour{100, 150, 250});
    if (file == "cloud1.png") {
      SDL_Rect puff{2, 2, 1, 1};
      SDL_FillRect(tile.get(), &puff, SDL_MapRGBA(tile->format, 255, 255, 255, 128));
    }
    return picture::copy_of(*tile);
  });
  Grid grid = grid_of_rows({"AA"}, tiles);
  int draws = 0;
  grid.bake_textures([&](int, int high) { return draws++ == 0 ? 0 : high; });  // a cloud on the first cell
  EXPECT_FALSE(picture::is_opaque(*cell(grid, 0, 0).texture->picture));
  EXPECT_TRUE(picture::is_opaque(*cell(grid, 1, 0).texture->picture));

  Picture fast = picture::blank(2 * block_size, side);
  Picture straightforward = picture::blank(2 * block_size, side);
  picture::fill(*fast, Colour{255, 255, 255});
  picture::fill(*straightforward, Colour{255, 255, 255});
  grid.draw(*fast, 0);
  for (int x = 0; x < 2; ++x) reference::draw_blended(*straightforward, *cell(grid, x, 0).texture->picture, x * block_size, 0);
  EXPECT_TRUE(reference::same_pixels(*straightforward, *fast));
}

// Full-size cells: a flat sky, a flat platform of another colour, an opaque cloud, a
// half-clear cloud that leaves its cell blended, and ground of varied pixels.
const BlockImages& full_size_tiles() {
  static const BlockImages tiles = make_block_images([](std::string_view file) {
    Picture tile = picture::blank(block_size, block_size);
    const auto paint = [&](SDL_Rect area, SDL_Color c) {
      SDL_FillRect(tile.get(), &area, SDL_MapRGBA(tile->format, c.r, c.g, c.b, c.a));
    };
    if (file == "air.png") paint({0, 0, block_size, block_size}, {100, 150, 250, 255});
    if (file == "platform.png") paint({0, 0, block_size, block_size}, {90, 60, 30, 255});
    if (file == "cloud1.png") paint({30, 40, 50, 20}, {255, 255, 255, 255});
    if (file == "cloud2.png") paint({10, 70, 90, 30}, {255, 255, 255, 128});
    if (file == "dirt_block.png")
      for (int y = 0; y < block_size; ++y)
        for (int x = 0; x < block_size; ++x) paint({x, y, 1, 1}, {static_cast<Uint8>(y * 2), static_cast<Uint8>(x), 20, 255});
    return picture::copy_of(*tile);
  });
  return tiles;
}

// Flat rows of cells are filled, a run of them across neighbours as one; every other row is
// copied and a blended cell blended. Whatever the camera and the window's size, the frame must
// be the one drawing every cell on its own gives.
TEST(Drawing, TheRowOfCellsGivesTheFrameOfEveryCellDrawnOnItsOwn) {
  Grid grid = grid_of_rows({"AAAPPA", "AAGAAA", "GGGGGG"}, full_size_tiles());
  // Six draws an air cell: the first cloud over the second and eighth air cells, the second
  // cloud over the fifth.
  int draws = 0;
  grid.bake_textures([&](int, int high) {
    const int air_cell = draws / 6, layer = draws % 6;
    ++draws;
    return (layer == 0 && (air_cell == 1 || air_cell == 7)) || (layer == 1 && air_cell == 4) ? 0 : high;
  });
  // What the frames below have to show: flat cells of two colours, cells flat but where a
  // cloud is, and cells that are not flat at all.
  const auto flat_count = [&](int x, int y) {
    return std::ranges::count_if(cell(grid, x, y).texture->flat_rows, [](const auto& row) { return row.has_value(); });
  };
  EXPECT_EQ(flat_count(0, 0), block_size);
  EXPECT_EQ(flat_count(3, 0), block_size);
  EXPECT_NE(cell(grid, 0, 0).texture->flat_rows[0], cell(grid, 3, 0).texture->flat_rows[0]);
  EXPECT_EQ(flat_count(1, 0), block_size - 20) << "a cloud";
  EXPECT_EQ(flat_count(0, 1), 0) << "a half-clear cloud leaves its cell blended";
  EXPECT_EQ(flat_count(0, 2), 0) << "ground";

  struct Case {
    const char* name;
    std::int64_t camera;
    int width, height;
  };
  const int level_width = 6 * block_size;
  for (const Case& c : {Case{"at the start", 0, 448, 320}, Case{"cells cut on both sides", 70, 448, 320},
                        Case{"one pixel on", 1, 300, 384}, Case{"window taller than the level", 200, 448, 500},
                        Case{"level starting inside the window", -50, 448, 320},
                        Case{"level ending inside the window", level_width - 300, 448, 320},
                        Case{"past the level's end", level_width + 10, 200, 300}}) {
    Picture drawn = picture::blank(c.width, c.height);
    for (int y = 0; y < c.height; ++y) picture::fill(*drawn, SDL_Rect{0, y, c.width, 1}, Colour{static_cast<Uint8>(y), 7, 200});
    Picture cell_by_cell = picture::copy_of(*drawn);
    grid.draw(*drawn, c.camera);
    for (int y = 0; y < grid.height; ++y)
      for (int x = 0; x < grid.width; ++x)
        picture::draw(*cell_by_cell, *cell(grid, x, y).texture->picture,
                      static_cast<int>(x * block_size - c.camera), y * block_size);
    EXPECT_TRUE(reference::same_pixels(*cell_by_cell, *drawn)) << c.name;
  }
}

}  // namespace
