#pragma once
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace location_helper {

// The folder holding "Textures", "Music" and "Levels": <prefix>/<data folder> beside an
// installed binary (the build's HOTFIX_DATA_DIR: share/hotfix, share/games/hotfix in the
// Debian package; and only that: a folder missing there is an error naming it), else the
// first parent of the binary's folder that holds "src" and the three folders (a development
// tree), else, for a binary still in its build folder, the checkout it was built from.
// Throws FatalError when none is found.
const std::filesystem::path& project_root();

// root / parts[0] / parts[1] / ...
std::filesystem::path asset_path(std::initializer_list<std::string_view> parts);

// The folder of the level files (Level1.grid, Level2.grid, ... and what goes with them):
// "Levels" under the asset root, unless the player chose another with use_level_folder.
std::filesystem::path level_folder();
// Plays the levels of folder instead of the installed ones (a level pack, a designer's own
// level); set before the game loads its first level. An empty folder: the installed levels.
void use_level_folder(const std::filesystem::path& folder);

// The search itself, from a given folder of the executable and the checkout the game was built
// from; project_root() caches its answer.
std::filesystem::path find_root_from(const std::filesystem::path& executable_dir,
                                     const std::filesystem::path& build_checkout);

}  // namespace location_helper
