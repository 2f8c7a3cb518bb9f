// hotfix-menu: the main menu by itself, its buttons live but leading nowhere.
#include "base/standalone.hpp"
#include "screens/main_menu.hpp"

int main() {
  return run_standalone(
      StandaloneScene{"hotfix - menu", main_menu::initialize,
                      [](SDL_Keycode, const Input& input, int) { main_menu::update(input); }, main_menu::draw},
      main_menu::load_assets);
}
