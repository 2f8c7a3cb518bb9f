#include "base/location_helper.hpp"

#include <SDL.h>

#include <memory>

#include "base/fatal_error.hpp"

namespace fs = std::filesystem;

namespace location_helper {
namespace {

bool holds_asset_tree(const fs::path& dir) {
  std::error_code ignored;
  return fs::is_directory(dir / "Levels", ignored) && fs::is_directory(dir / "Textures", ignored) &&
         fs::is_directory(dir / "Music", ignored);
}

fs::path executable_dir() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  if (base) return fs::path(base.get());
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace

fs::path find_root_from(const fs::path& executable_dir) {
  const fs::path start = fs::weakly_canonical(executable_dir);
  const fs::path installed = start.parent_path() / HOTFIX_DATA_DIR;
  if (holds_asset_tree(installed)) return installed;
  for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
    std::error_code ignored;
    if (fs::is_directory(dir / "src", ignored) && holds_asset_tree(dir)) return dir;
    if (dir == dir.root_path()) break;
  }
  throw FatalError("cannot find the game's data (Textures, Music, Levels) near " + start.string() +
                   "; build the asset tree first");
}

const fs::path& project_root() {
  static const fs::path root = [] {
    try {
      return find_root_from(executable_dir());
    } catch (const FatalError&) {
      // A build folder outside the checkout: the checkout it was built from.
      if (holds_asset_tree(HOTFIX_SOURCE_DIR)) return fs::path(HOTFIX_SOURCE_DIR);
      throw;
    }
  }();
  return root;
}

fs::path asset_path(std::initializer_list<std::string_view> parts) {
  fs::path path = project_root();
  for (std::string_view part : parts) path /= part;
  return path;
}

}  // namespace location_helper
