#include "dev_mode/image_storage.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "base/location_helper.hpp"

namespace dev_mode {
namespace {

constexpr std::array<std::pair<BlockType, std::string_view>, 35> picture_files = {{
    {BlockType::Air, "air_block.png"},
    {BlockType::Arrow_right, "arrow_right.png"},
    {BlockType::Coin, "coin_block.png"},
    {BlockType::Close, "close_block.png"},
    {BlockType::Death, "death_block.png"},
    {BlockType::Empty, "dev_block.png"},
    {BlockType::Equal, "equal_block.png"},
    {BlockType::Rozi, "rozi_block.png"},
    {BlockType::Grass, "grass_block.png"},
    {BlockType::Honey, "honey_block.png"},
    {BlockType::Ice, "ice_block.png"},
    {BlockType::If, "if_block.png"},
    {BlockType::Jump, "jump_block.png"},
    {BlockType::Key, "key_block.png"},
    {BlockType::Locked, "locked_overlay.png"},
    {BlockType::Minus, "minus_block.png"},
    {BlockType::Not, "not_block.png"},
    {BlockType::Num_0, "zero_block.png"},
    {BlockType::Num_1, "one_block.png"},
    {BlockType::Num_2, "two_block.png"},
    {BlockType::Num_3, "three_block.png"},
    {BlockType::Num_4, "four_block.png"},
    {BlockType::Num_5, "five_block.png"},
    {BlockType::Num_6, "six_block.png"},
    {BlockType::Num_7, "seven_block.png"},
    {BlockType::Num_8, "eight_block.png"},
    {BlockType::Num_9, "nine_block.png"},
    {BlockType::Plus, "plus_block.png"},
    {BlockType::Spike, "spike_block.png"},
    {BlockType::Selected, "selected_overlay.png"},
    {BlockType::Vel, "speed_block.png"},
    {BlockType::Touch, "touch_block.png"},
    {BlockType::Open, "open_block.png"},
    {BlockType::X, "x_block.png"},
    {BlockType::Y, "y_block.png"},
}};

}  // namespace

Picture _img_load_helper(const std::filesystem::path& path, int size) {
  return picture::load_png_resized(path, picture::cell_slot, size, size);
}

Image_storage Image_storage::load() {
  Image_storage storage;
  for (const auto& [type, file] : picture_files)
    storage.block_images[type] = _img_load_helper(location_helper::asset_path({"Textures", "Dev", "blocks", file}), block_size);
  return storage;
}

const SDL_Surface* Image_storage::get_image(BlockType btype) const {
  auto found = block_images.find(btype);
  if (found == block_images.end()) found = block_images.find(BlockType::Empty);
  return found != block_images.end() ? found->second.get() : nullptr;
}

}  // namespace dev_mode
