// SPDX-License-Identifier: GPL-3.0-or-later
// How long one evaluation of the board takes (it runs inside a frame, on TAB or E), one block
// expression of each shape, and one frame's drawing of the board.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <utility>

#include "dev_mode/board_text.hpp"
#include "dev_mode/dev_scene.hpp"
#include "dev_mode/safeeval.hpp"

namespace {

// Every row busy: Ifs with conditions and actions, assignments and flags.
constexpr std::string_view busy_board =
    "If    Num_1 Equal Num_1 Plus  Num_2 Equal Num_3 .\n"
    ".     Vel   Equal Minus Num_9 Num_9 Num_9 Num_9 Num_9\n"
    "Jump  Equal Num_1 Equal Num_1 Equal Num_1 .     Coin\n"
    "If    Death Not   Num_0 .     Open  Close Open  .\n"
    ".     Jump  Equal Num_2 Plus  Num_3 Minus Num_4 .\n"
    "Vel   Equal Num_8 Num_7 Num_6 Num_5 Num_4 Num_3 Num_2\n";

void BM_EvalStartingPuzzle(benchmark::State& state) {
  dev_mode::DevScene scene(dev_mode::Image_storage{}, dev_mode::AvatarImages{});
  std::ostringstream report;
  for (auto _ : state) {
    report.str({});
    benchmark::DoNotOptimize(scene.processor.eval_grid(report));
  }
}
BENCHMARK(BM_EvalStartingPuzzle);

void BM_EvalBusyBoard(benchmark::State& state) {
  dev_mode::DevScene scene(dev_mode::Image_storage{}, dev_mode::AvatarImages{});
  dev_mode::BoardLayout layout = dev_mode::parse_board(busy_board);
  layout.avatar = dev_mode::Cell{8, 0};
  dev_mode::lay_out(layout, scene.grid, scene.player);
  std::ostringstream report;
  for (auto _ : state) {
    report.str({});
    benchmark::DoNotOptimize(scene.processor.eval_grid(report));
  }
}
BENCHMARK(BM_EvalBusyBoard);

void BM_Safeeval(benchmark::State& state, std::string text) {
  for (auto _ : state) benchmark::DoNotOptimize(dev_mode::safeeval(text));
}
BENCHMARK_CAPTURE(BM_Safeeval, number, std::string("99999999"));
BENCHMARK_CAPTURE(BM_Safeeval, chain, std::string("1+2==3==-9+12"));
BENCHMARK_CAPTURE(BM_Safeeval, negation, std::string(" not  not 2--2==4"));
BENCHMARK_CAPTURE(BM_Safeeval, name, std::string("VelCoin==2"));
BENCHMARK_CAPTURE(BM_Safeeval, invalid, std::string("1==2==2Vel"));

// Opaque cell pictures for every kind, as the board draws 54 of them plus overlays a frame.
void BM_DrawBoard(benchmark::State& state) {
  dev_mode::Image_storage pictures;
  for (int n = 1; n <= dev_mode::block_type_count; ++n) {
    Picture cell = picture::blank(dev_mode::block_size, dev_mode::block_size);
    picture::fill(*cell, Colour{static_cast<Uint8>(n * 7), 90, 120});
    pictures.block_images[static_cast<dev_mode::BlockType>(n)] = std::move(cell);
  }
  dev_mode::AvatarImages avatar;
  avatar[dev_mode::PlayerDir::Idle] = picture::blank(dev_mode::block_size, dev_mode::block_size);
  dev_mode::DevScene scene(std::move(pictures), std::move(avatar));
  scene.player.selected = true;
  scene.player.select_dir = dev_mode::PlayerDir::Up;
  Picture window = picture::blank(1600, 900);
  for (auto _ : state) scene.grid.draw(*window, 80, 40);
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
