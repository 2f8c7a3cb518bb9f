// SPDX-License-Identifier: GPL-3.0-or-later
// The board evaluator with the developer scene's keys. The bytes before the first zero byte
// are a board file (none: the starting puzzle); every byte after it is a key, its low four
// bits which key and its high four bits how many frames more it is held down (a held
// Backspace goes on undoing). The keys only move blocks, so every kind keeps its count; H,
// the hint's key, changes neither board nor avatar; the silent reading and the reported
// evaluation agree.
#include <SDL.h>

#include <array>
#include <map>
#include <sstream>

#include "fuzz_target.hpp"
#include "dev_mode/board_text.hpp"
#include "base/input.hpp"
#include "dev_mode/dev_scene.hpp"

namespace {

constexpr std::array<SDL_Keycode, 16> scene_keys = {
    SDLK_w,     SDLK_a,         SDLK_s,   SDLK_d, SDLK_e, SDLK_UP, SDLK_DOWN, SDLK_LEFT,
    SDLK_RIGHT, SDLK_BACKSPACE, SDLK_TAB, SDLK_q, SDLK_r, SDLK_h,  SDLK_SPACE, 0};

std::map<dev_mode::BlockType, int> kinds_on(const dev_mode::Grid& grid) {
  std::map<dev_mode::BlockType, int> counts;
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) ++counts[grid.block_at(x, y).type];
  return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = as_text(data, size);
  const std::size_t split = std::min(bytes.find('\0'), bytes.size());
  dev_mode::DevScene scene(dev_mode::Image_storage{}, dev_mode::AvatarImages{});
  if (split > 0) {
    try {
      dev_mode::lay_out(dev_mode::parse_board(bytes.substr(0, split)), scene.grid, scene.player);
    } catch (const dev_mode::BoardTextError&) {
      return 0;
    }
    scene.keep_as_starting_puzzle();  // R lays this board again, as in hotfix-board
  }
  const auto kinds_before = kinds_on(scene.grid);
  std::ostringstream reports;
  for (std::size_t i = split + 1; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const SDL_Keycode key = scene_keys[byte % scene_keys.size()];
    const dev_mode::DevScene::BoardState before = scene.board_state();
    Input held;
    held.hold(key);
    scene.update(key, held, reports);
    if (key == SDLK_h) fuzz_require(scene.board_state() == before, "H changes neither board nor avatar");
    for (int frame = 0; frame < byte / 16; ++frame) scene.update(0, held, reports);
  }
  fuzz_require(kinds_on(scene.grid) == kinds_before, "keys move blocks, never make or destroy them");
  fuzz_require(scene.grid.contains(scene.player.x, scene.player.y), "the avatar stays on the board");

  std::ostringstream report;
  const ParamMap evaluated = scene.processor.eval_grid(report);
  fuzz_require(scene.processor.read_board().result == evaluated, "the silent reading gives the evaluated map");
  fuzz_require(report.str().ends_with(to_text(evaluated) + "\n"), "the report ends with the map");
  return 0;
}
