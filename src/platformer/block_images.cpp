#include "platformer/block_images.hpp"

#include <array>
#include <utility>

#include "base/location_helper.hpp"
#include "platformer/grid.hpp"

namespace platformer {

namespace {

using TileField = Picture BlockImages::*;

constexpr std::array<std::pair<TileField, std::string_view>, 16> tile_files{{
    {&BlockImages::air, "air.png"},
    {&BlockImages::cloud1, "cloud1.png"},
    {&BlockImages::cloud2, "cloud2.png"},
    {&BlockImages::cloud3, "cloud3.png"},
    {&BlockImages::dirt_block, "dirt_block.png"},
    {&BlockImages::grass, "grass.png"},
    {&BlockImages::grass_inner_corner, "grass_inner_corner.png"},
    {&BlockImages::grass_outer_corner, "grass_outer_corner.png"},
    {&BlockImages::platform, "platform.png"},
    {&BlockImages::spikes, "spikes.png"},
    {&BlockImages::coin, "Coin.png"},
    {&BlockImages::door, "door.png"},
    {&BlockImages::gbush, "gbush.png"},
    {&BlockImages::short_grass, "short_grass.png"},
    {&BlockImages::rock, "rock.png"},
    {&BlockImages::vexlet, "vexlet.png"},
}};

}  // namespace

void BlockImages::convert_to_display_format() {
  for (const auto& [field, file] : tile_files) picture::ensure_display_format(this->*field);
}

BlockImages make_block_images(const std::function<Picture(std::string_view file)>& make_tile) {
  BlockImages images;
  for (const auto& [field, file] : tile_files) images.*field = make_tile(file);
  return images;
}

BlockImages load_block_images() {
  return make_block_images([](std::string_view file) {
    return picture::load_png_resized(location_helper::asset_path({"Textures", "Adventure", "blocks", file}), picture::cell_slot,
                                     block_size, block_size);
  });
}

}  // namespace platformer
