#include "app/startup.hpp"

#include <utility>

StartupAssets load_startup_assets() {
  main_menu::Pictures menu = main_menu::load_pictures();
  helper::Assets help = helper::load_assets();
  return StartupAssets{std::move(menu), std::move(help), platformer::load_game_assets()};
}
