#include <benchmark/benchmark.h>

#include <string>

#include "platformer/grid.hpp"
#include "platformer/player.hpp"

using namespace platformer;

namespace {

constexpr int level_width = 100;
constexpr int level_height = 7;

// Flat tiles at the game's cell size, so every layer costs what it costs in play.
BlockImages cell_sized_tiles() {
  return make_block_images([](std::string_view) {
    Picture tile = picture::blank(block_size, block_size);
    picture::fill(*tile, Colour{90, 160, 220});
    return tile;
  });
}

// A starter-like level: ground two cells deep with a spike, a coin and a platform every few cells.
void lay_out(Grid& grid) {
  for (int x = 0; x < level_width; ++x) {
    grid.set_block(x, 5, BlockType::GROUND);
    grid.set_block(x, 6, BlockType::GROUND);
    if (x % 9 == 4) grid.set_block(x, 4, BlockType::SPIKE);
    if (x % 7 == 3) grid.set_block(x, 3, BlockType::COIN);
    if (x % 11 == 6) grid.set_block(x, 2, BlockType::PLATFORM);
  }
}

void BM_BakeTextures(benchmark::State& state) {
  const BlockImages tiles = cell_sized_tiles();
  for (auto _ : state) {
    state.PauseTiming();
    Grid grid(level_width, level_height, tiles);
    lay_out(grid);
    state.ResumeTiming();
    grid.bake_textures();
    benchmark::DoNotOptimize(grid.grid.data());
  }
  state.counters["cells"] = level_width * level_height;
}
BENCHMARK(BM_BakeTextures)->Unit(benchmark::kMillisecond);

void BM_PlayerUpdate(benchmark::State& state) {
  const BlockImages tiles = make_block_images([](std::string_view) { return picture::blank(1, 1); });
  Grid grid(level_width, level_height, tiles);
  lay_out(grid);
  Player player = Player::at_start(grid);
  Input right;
  right.hold(SDLK_RIGHT);
  const ParamMap param;
  for (auto _ : state) {
    player.update(right, param);
    if (!player.alive || player.win || player.x > (level_width - 3) * block_size) {
      player = Player::at_start(grid);  // start over, as a restart would
    }
    benchmark::DoNotOptimize(player.x);
  }
}
BENCHMARK(BM_PlayerUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
