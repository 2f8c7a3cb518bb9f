// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_grids.hpp"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

Canvas grid_to_canvas(const std::vector<std::string>& rows, const Palette& palette) {
  Canvas canvas(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      canvas.set(static_cast<int>(x), static_cast<int>(y), palette.by_code(rows[y][x]));
  return canvas;
}

}  // namespace

PixelGrids load_pixel_grids(const std::filesystem::path& path, const Palette& palette) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  PixelGrids grids;
  std::string name;
  std::vector<std::string> rows;
  const auto finish = [&](int number) {
    if (name.empty()) return;
    if (rows.empty()) throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": empty picture " + name);
    try {
      grids[name] = grid_to_canvas(rows, palette);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(path.string() + ": picture " + name + ": " + error.what());
    }
    name.clear();
    rows.clear();
  };
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("picture ", 0) == 0) {
      finish(number);
      name = line.substr(8);
    } else if (line.empty() || line[0] == '#') {
      finish(number);
    } else if (!name.empty()) {
      if (!rows.empty() && line.size() != rows.front().size())
        throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": row of " + name +
                                 " is not as long as the first");
      rows.push_back(line);
    }
  }
  finish(number);
  return grids;
}

const Canvas& grid_named(const PixelGrids& grids, std::string_view name) {
  const auto found = grids.find(name);
  if (found == grids.end()) throw std::runtime_error("no pixel grid named " + std::string(name));
  return found->second;
}
