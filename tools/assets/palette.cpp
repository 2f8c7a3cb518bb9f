// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

Palette Palette::load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  Palette palette;
  palette.by_code_['.'] = transparent;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string code, name, hex;
    if (!(fields >> code >> name >> hex) || code.size() != 1 || hex.size() != 6 ||
        hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": expected <code> <name> <RRGGBB>");
    const auto value = std::stoul(hex, nullptr, 16);
    const Rgba colour{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                      static_cast<std::uint8_t>(value), 255};
    if (!palette.by_code_.emplace(code[0], colour).second || !palette.by_name_.emplace(name, colour).second)
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": code or name used twice");
  }
  return palette;
}

Rgba Palette::operator[](std::string_view name) const {
  const auto found = by_name_.find(name);
  if (found == by_name_.end()) throw std::runtime_error("no colour named " + std::string(name));
  return found->second;
}

Rgba Palette::by_code(char code) const {
  const auto found = by_code_.find(code);
  if (found == by_code_.end()) throw std::runtime_error(std::string("no colour with code '") + code + "'");
  return found->second;
}
