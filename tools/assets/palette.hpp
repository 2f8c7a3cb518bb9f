// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's palette, read from art/palette.txt: every colour has a one-character code for the
// pixel grids and a name for the drawing code.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "canvas.hpp"

class Palette {
 public:
  // Throws std::runtime_error naming the file and line on a malformed entry.
  static Palette load(const std::filesystem::path& path);

  // Throws std::runtime_error for an unknown name or code, so a typo in the art is loud.
  Rgba operator[](std::string_view name) const;
  Rgba by_code(char code) const;

 private:
  std::map<std::string, Rgba, std::less<>> by_name_;
  std::map<char, Rgba> by_code_;
};
