#pragma once
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace location_helper {

// The folder holding "Textures", "Music" and "Levels": <prefix>/share/hotfix beside an
// installed binary, else the first parent of the binary's folder that holds "src" and "Levels"
// (a development tree), else the checkout the game was built from (a build folder kept
// elsewhere). Throws FatalError when none is found.
const std::filesystem::path& project_root();

// root / parts[0] / parts[1] / ...
std::filesystem::path asset_path(std::initializer_list<std::string_view> parts);

// The search itself, from a given folder of the executable; project_root() caches its answer.
std::filesystem::path find_root_from(const std::filesystem::path& executable_dir);

}  // namespace location_helper
