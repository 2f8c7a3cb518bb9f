// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_sources.hpp"

#include <algorithm>

ArtSources ArtSources::load(const std::filesystem::path& art_folder) {
  ArtSources sources{Palette::load(art_folder / "palette.txt"), PixelFont::load(art_folder / "font.txt"), {}};
  std::vector<std::filesystem::path> grid_files;
  for (const auto& entry : std::filesystem::directory_iterator(art_folder)) {
    const auto name = entry.path().filename().string();
    if (entry.path().extension() == ".txt" && name != "palette.txt" && name != "font.txt")
      grid_files.push_back(entry.path());
  }
  std::sort(grid_files.begin(), grid_files.end());  // a fixed order, whatever the folder's
  for (const auto& file : grid_files) sources.grids.merge(load_pixel_grids(file, sources.palette));
  return sources;
}
