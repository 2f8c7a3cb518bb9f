// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the picture makers draw from: the palette, the pixel font and the pixel grids
// of tools/assets/art, and the list the made pictures are collected in.
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "palette.hpp"
#include "pixel_font.hpp"
#include "pixel_grids.hpp"

struct ArtSources {
  Palette palette;
  PixelFont font;
  PixelGrids grids;

  // Reads palette.txt, font.txt and every other *.txt of the folder as pixel grids.
  static ArtSources load(const std::filesystem::path& art_folder);
};

// One generated picture and where it goes under the asset root ("Textures/Misc/X.png").
struct MadePicture {
  std::filesystem::path path;
  Canvas canvas;
};
using PictureList = std::vector<MadePicture>;
