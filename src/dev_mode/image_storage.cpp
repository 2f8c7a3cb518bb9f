// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/image_storage.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "base/asset_names.hpp"
#include "base/location_helper.hpp"

namespace dev_mode {
namespace {

constexpr std::array<std::pair<BlockType, std::string_view>, 35> picture_files = {{
    {BlockType::Air, asset_names::code_block::air},
    {BlockType::Arrow_right, asset_names::code_block::arrow_right},
    {BlockType::Coin, asset_names::code_block::coin},
    {BlockType::Close, asset_names::code_block::close},
    {BlockType::Death, asset_names::code_block::death},
    {BlockType::Empty, asset_names::code_block::empty},
    {BlockType::Equal, asset_names::code_block::equal},
    {BlockType::Rozi, asset_names::code_block::rozi},
    {BlockType::Grass, asset_names::code_block::grass},
    {BlockType::Honey, asset_names::code_block::honey},
    {BlockType::Ice, asset_names::code_block::ice},
    {BlockType::If, asset_names::code_block::if_block},
    {BlockType::Jump, asset_names::code_block::jump},
    {BlockType::Key, asset_names::code_block::key},
    {BlockType::Locked, asset_names::code_block::locked},
    {BlockType::Minus, asset_names::code_block::minus},
    {BlockType::Not, asset_names::code_block::not_block},
    {BlockType::Num_0, asset_names::code_block::zero},
    {BlockType::Num_1, asset_names::code_block::one},
    {BlockType::Num_2, asset_names::code_block::two},
    {BlockType::Num_3, asset_names::code_block::three},
    {BlockType::Num_4, asset_names::code_block::four},
    {BlockType::Num_5, asset_names::code_block::five},
    {BlockType::Num_6, asset_names::code_block::six},
    {BlockType::Num_7, asset_names::code_block::seven},
    {BlockType::Num_8, asset_names::code_block::eight},
    {BlockType::Num_9, asset_names::code_block::nine},
    {BlockType::Plus, asset_names::code_block::plus},
    {BlockType::Spike, asset_names::code_block::spike},
    {BlockType::Selected, asset_names::code_block::selected},
    {BlockType::Vel, asset_names::code_block::vel},
    {BlockType::Touch, asset_names::code_block::touch},
    {BlockType::Open, asset_names::code_block::open},
    {BlockType::X, asset_names::code_block::x},
    {BlockType::Y, asset_names::code_block::y},
}};

}  // namespace

std::span<const std::pair<BlockType, std::string_view>> block_picture_files() { return picture_files; }

Picture load_cell_picture(const std::filesystem::path& path) { return picture::load_png(path, picture::cell_slot); }

Image_storage Image_storage::load() {
  Image_storage storage;
  for (const auto& [type, file] : picture_files)
    storage.block_images[type] = load_cell_picture(location_helper::asset_path({asset_names::code_block_folder, file}));
  return storage;
}

const SDL_Surface* Image_storage::get_image(BlockType btype) const {
  auto found = block_images.find(btype);
  if (found == block_images.end()) found = block_images.find(BlockType::Empty);
  return found != block_images.end() ? found->second.get() : nullptr;
}

}  // namespace dev_mode
