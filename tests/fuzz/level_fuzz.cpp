// The level loader with the blob run over what it loaded: any bytes as a level file, then the
// same bytes as a few seconds of held keys and the rules' two factors.
#include "fuzz_target.hpp"
#include "base/input.hpp"
#include "base/param_map.hpp"
#include "platformer/block_images.hpp"
#include "platformer/grid.hpp"
#include "platformer/level_file.hpp"
#include "platformer/player.hpp"

using namespace platformer;

namespace {

constexpr int frames_per_run = 300;

const BlockImages& one_pixel_tiles() {
  static const BlockImages tiles = make_block_images([](std::string_view) { return picture::blank(1, 1); });
  return tiles;
}

// Factors a board can make lie between -9,999,999 and 99,999,999; these bytes reach both ends.
std::int32_t factor_from(std::uint8_t byte) {
  constexpr std::int32_t extremes[] = {-9'999'999, -22110, -112, 99'999'999, 22110, 112};
  return byte < 6 ? extremes[byte] : static_cast<std::int32_t>(byte % 16) - 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LevelLayout layout;
  try {
    layout = read_level_text(as_text(data, size));
  } catch (const LevelFileError& error) {
    fuzz_require(error.line >= 1 && error.column >= 0, "a fault's place is a line from 1, a column from 0");
    return 0;
  }
  fuzz_require(layout.width * static_cast<std::int64_t>(layout.height) <= max_level_cells ||
                   layout.width <= 0 || layout.height <= 0,
               "a loaded level holds at most the cell limit");
  Grid grid(0, 0, one_pixel_tiles());
  lay_out_level(layout, grid);

  ParamMap param;
  if (size > 1) {
    param.set("vel", factor_from(data[0]));
    param.set("jump", factor_from(data[1]));
  }
  Player player = Player::at_start(grid);
  for (int frame = 0; frame < frames_per_run && player.alive && !player.win; ++frame) {
    const std::uint8_t keys = size == 0 ? 0 : data[static_cast<std::size_t>(frame) % size];
    Input input;
    input.hold(SDL_SCANCODE_LEFT, (keys & 1) != 0);
    input.hold(SDL_SCANCODE_RIGHT, (keys & 2) != 0);
    input.hold(SDL_SCANCODE_UP, (keys & 4) != 0);
    player.update(input, param);
  }
  return 0;
}
