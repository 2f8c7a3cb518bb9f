// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/block.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace dev_mode {
namespace {

constexpr std::array<std::pair<BlockType, std::string_view>, block_type_count> names = {{
    {BlockType::Air, "Air"},       {BlockType::Arrow_right, "Arrow_right"},
    {BlockType::No, "No"},         {BlockType::Coin, "Coin"},
    {BlockType::Close, "Close"},   {BlockType::Death, "Death"},
    {BlockType::Empty, "Empty"},   {BlockType::Equal, "Equal"},
    {BlockType::Rozi, "Rozi"},     {BlockType::Grass, "Grass"},
    {BlockType::Honey, "Honey"},   {BlockType::Ice, "Ice"},
    {BlockType::If, "If"},         {BlockType::Jump, "Jump"},
    {BlockType::Key, "Key"},       {BlockType::Locked, "Locked"},
    {BlockType::Minus, "Minus"},   {BlockType::Not, "Not"},
    {BlockType::Num_0, "Num_0"},   {BlockType::Num_1, "Num_1"},
    {BlockType::Num_2, "Num_2"},   {BlockType::Num_3, "Num_3"},
    {BlockType::Num_4, "Num_4"},   {BlockType::Num_5, "Num_5"},
    {BlockType::Num_6, "Num_6"},   {BlockType::Num_7, "Num_7"},
    {BlockType::Num_8, "Num_8"},   {BlockType::Num_9, "Num_9"},
    {BlockType::Plus, "Plus"},     {BlockType::Spike, "Spike"},
    {BlockType::Selected, "Selected"}, {BlockType::Vel, "Vel"},
    {BlockType::Touch, "Touch"},   {BlockType::Open, "Open"},
    {BlockType::X, "X"},           {BlockType::Y, "Y"},
}};

}  // namespace

std::string_view block_name(BlockType type) {
  const auto found = std::ranges::find(names, type, &std::pair<BlockType, std::string_view>::first);
  return found != names.end() ? found->second : "";
}

std::optional<BlockType> block_named(std::string_view name) {
  const auto found = std::ranges::find(names, name, &std::pair<BlockType, std::string_view>::second);
  if (found == names.end()) return std::nullopt;
  return found->first;
}

}  // namespace dev_mode
