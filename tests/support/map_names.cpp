// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/map_names.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <variant>

namespace {

bool plain_key(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

}  // namespace

std::optional<std::string> map_file_name(const ParamMap& map) {
  if (map.empty()) return std::nullopt;
  std::string name;
  for (const auto& [key, value] : map.entries()) {
    const auto* number = std::get_if<std::int32_t>(&value);
    if (!number || !plain_key(key)) return std::nullopt;
    if (!name.empty()) name += '_';
    name += key + std::to_string(*number);
  }
  return name;
}

std::optional<ParamMap> map_of_file_name(const std::string_view whole_name) {
  ParamMap map;
  std::string_view name = whole_name;
  while (!name.empty()) {
    const std::size_t end = std::min(name.find('_'), name.size());
    const std::string_view entry = name.substr(0, end);
    name = end == name.size() ? std::string_view{} : name.substr(end + 1);
    const std::size_t digits = entry.find_first_of("-0123456789");
    if (digits == std::string_view::npos || !plain_key(entry.substr(0, digits))) return std::nullopt;
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(entry.data() + digits, entry.data() + entry.size(), value);
    if (error != std::errc{} || stop != entry.data() + entry.size() || map.find(entry.substr(0, digits)))
      return std::nullopt;
    map.set(entry.substr(0, digits), value);
  }
  // One name for each map: "jump02" or "jump2_" is not the name of {'jump': 2}.
  if (map_file_name(map) != whole_name) return std::nullopt;
  return map;
}
