// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file names that stand for parameter maps in the committed proofs: "jump2_vel-1" for
// {'jump': 2, 'vel': -1}, each entry its key and whole-number value, in the map's order,
// joined by "_". tests/dev_mode/maps/NAME.keys holds the presses that make the starting
// puzzle say the map NAME stands for.
#include <optional>
#include <string>
#include <string_view>

#include "base/param_map.hpp"

// Nothing for a map that no such name stands for: the empty map, truth values, nested maps,
// keys that are not plain letters.
std::optional<std::string> map_file_name(const ParamMap& map);
std::optional<ParamMap> map_of_file_name(std::string_view name);
