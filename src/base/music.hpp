// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three themes and the music changes of the main loop.
#include <filesystem>

enum class Track { Menu, Platformer, Developer };

namespace music {

inline constexpr double menu_volume = 0.2;
inline constexpr double platformer_volume = 0.2;
inline constexpr double developer_volume = 0.1;

std::filesystem::path track_path(Track track);

// Stop, load, set the volume, play looping for ever.
void change(Track track, double volume);

}  // namespace music
