#include "base/location_helper.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>

#include "base/asset_names.hpp"
#include "base/fatal_error.hpp"

namespace fs = std::filesystem;

namespace location_helper {
namespace {

bool holds_asset_tree(const fs::path& dir) {
  std::error_code ignored;
  return std::ranges::all_of(asset_names::root_folders,
                             [&](std::string_view folder) { return fs::is_directory(dir / folder, ignored); });
}

// Links that lead back to themselves: there is something, but nothing it leads to.
bool is_loop(const fs::path& path) {
  std::error_code error;
  static_cast<void>(fs::status(path, error));
  return error == std::errc::too_many_symbolic_link_levels;
}

// A folder that CMake configured: the binary was built there and never installed.
bool inside_build_folder(const fs::path& start) {
  for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
    std::error_code ignored;
    if (fs::is_regular_file(dir / "CMakeCache.txt", ignored)) return true;
    if (dir == dir.root_path()) break;
  }
  return false;
}

fs::path executable_dir() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  if (base) return fs::path(base.get());
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

// Empty for the installed levels.
fs::path chosen_level_folder;

}  // namespace

fs::path find_root_from(const fs::path& executable_dir, const fs::path& build_checkout) {
  const fs::path start = fs::weakly_canonical(executable_dir);
  std::error_code ignored;
  // An installed copy uses its own data and nothing else, so that a damaged install is noticed.
  const fs::path installed = start.parent_path() / HOTFIX_DATA_DIR;
  if (is_loop(installed))
    throw FatalError("the installed game's data folder " + installed.string() + " is a loop of symbolic links");
  if (fs::is_directory(installed, ignored)) {
    for (std::string_view folder : asset_names::root_folders) {
      const fs::path path = installed / folder;
      if (is_loop(path))
        throw FatalError("the installed game's data folder " + path.string() + " is a loop of symbolic links");
      if (!fs::is_directory(path, ignored))
        throw FatalError("the installed game's data folder " + path.string() + " is missing");
    }
    return installed;
  }
  for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_directory(dir / "src", ignored) && holds_asset_tree(dir)) return dir;
    if (dir == dir.root_path()) break;
  }
  // A build folder kept outside the checkout: the checkout it was built from.
  if (inside_build_folder(start) && holds_asset_tree(build_checkout)) return build_checkout;
  throw FatalError("cannot find the game's data (Textures, Music, Levels) near " + start.string() +
                   "; build the asset tree first");
}

const fs::path& project_root() {
  static const fs::path root = find_root_from(executable_dir(), HOTFIX_SOURCE_DIR);
  return root;
}

fs::path asset_path(std::initializer_list<std::string_view> parts) {
  fs::path path = project_root();
  for (std::string_view part : parts) path /= part;
  return path;
}

fs::path level_folder() { return chosen_level_folder.empty() ? asset_path({"Levels"}) : chosen_level_folder; }

void use_level_folder(const fs::path& folder) { chosen_level_folder = folder; }

}  // namespace location_helper
