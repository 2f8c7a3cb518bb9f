// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a level tells a new player, from the file Levels/Level<N>.teach beside its level file:
// a short title for the level card, up to three nudges shown one at a time when the player
// seems stuck (gentle first, explicit last), and the maps the level needs, in the order its
// winning play puts them in force. A level without the file has no title and no nudges.
//
// One entry per line, its kind first; blank lines and lines starting with "#" are passed over:
//   title <words>      once at most
//   needs <map>        as the board's report writes it: {'jump': 2}; {} for the default rules
//   nudge <words>      three at most, in the order they are shown
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/param_map.hpp"

namespace platformer {

struct LevelTeaching {
  std::string title;
  std::vector<std::string> nudges;
  std::vector<ParamMap> needed_maps;
  friend bool operator==(const LevelTeaching&, const LevelTeaching&) = default;
};

inline constexpr std::size_t most_nudges = 3;
// A title or a nudge longer than this would need more than two lines of the banner.
inline constexpr std::size_t longest_teaching_words = 90;
// A teaching file is a few hundred bytes; anything far larger is not one.
inline constexpr std::size_t max_teaching_file_bytes = 64 * 1024;

// Reads the text of a teaching file; throws LevelFileError (level_file.hpp) with the line at
// fault.
LevelTeaching read_teaching_text(std::string_view text);

// "Level<n>.teach", in the folder of the level files (Levels/, or the pack the game plays).
std::string teaching_file_name(int level);
std::filesystem::path teaching_file_path(int level);

// The file's teaching, or none when nothing stands under its name. Throws FatalError naming
// the file (and the line) when it cannot be read or is malformed.
LevelTeaching load_teaching_file(const std::filesystem::path& filename);
LevelTeaching load_teaching(int level);

}  // namespace platformer
