// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn as text: a file holds any number of pictures, each a line "picture <name>"
// followed by rows of palette codes (all rows the same length) and ended by a blank line.
#include <filesystem>
#include <map>
#include <string>

#include "canvas.hpp"
#include "palette.hpp"

using PixelGrids = std::map<std::string, Canvas, std::less<>>;

// Throws std::runtime_error naming the file and line for ragged rows or unknown codes.
PixelGrids load_pixel_grids(const std::filesystem::path& path, const Palette& palette);

// The named picture; throws std::runtime_error when it is missing.
const Canvas& grid_named(const PixelGrids& grids, std::string_view name);
