#pragma once
// Start-up loading, before the window opens: the pictures, sounds and fonts that the menu,
// help and game units hold for the whole run.
#include "platformer/platformer.hpp"
#include "screens/helper.hpp"
#include "screens/main_menu.hpp"

struct StartupAssets {
  main_menu::Pictures menu;
  helper::Assets help;
  platformer::GameAssets game;
};

// In the order main menu, help, game. Throws FatalError naming the first file missing.
StartupAssets load_startup_assets();
