#include "app/startup.hpp"

#include "base/music.hpp"
#include "platformer/platformer.hpp"
#include "screens/helper.hpp"
#include "screens/main_menu.hpp"

void load_startup_assets() {
  main_menu::load_assets();
  helper::load_assets();
  platformer::load_assets();
  music::change(Track::Menu, music::menu_volume);
}
