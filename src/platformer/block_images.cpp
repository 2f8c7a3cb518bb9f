#include "platformer/block_images.hpp"

#include <array>
#include <utility>

#include "base/asset_names.hpp"
#include "base/location_helper.hpp"
#include "platformer/grid.hpp"

namespace platformer {

namespace {

using TileField = Picture BlockImages::*;

constexpr std::array<std::pair<TileField, std::string_view>, 16> tile_files{{
    {&BlockImages::air, asset_names::terrain::air},
    {&BlockImages::cloud1, asset_names::terrain::cloud1},
    {&BlockImages::cloud2, asset_names::terrain::cloud2},
    {&BlockImages::cloud3, asset_names::terrain::cloud3},
    {&BlockImages::dirt_block, asset_names::terrain::dirt_block},
    {&BlockImages::grass, asset_names::terrain::grass},
    {&BlockImages::grass_inner_corner, asset_names::terrain::grass_inner_corner},
    {&BlockImages::grass_outer_corner, asset_names::terrain::grass_outer_corner},
    {&BlockImages::platform, asset_names::terrain::platform},
    {&BlockImages::spikes, asset_names::terrain::spikes},
    {&BlockImages::coin, asset_names::terrain::coin},
    {&BlockImages::door, asset_names::terrain::door},
    {&BlockImages::gbush, asset_names::terrain::gbush},
    {&BlockImages::short_grass, asset_names::terrain::short_grass},
    {&BlockImages::rock, asset_names::terrain::rock},
    {&BlockImages::vexlet, asset_names::terrain::vexlet},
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
    return picture::load_png_resized(location_helper::asset_path({asset_names::terrain_folder, file}),
                                     picture::cell_slot, block_size, block_size);
  });
}

}  // namespace platformer
