// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-menu: the main menu by itself, its buttons live but leading nowhere.
#include "app/standalone_run.hpp"

int main() {
  return run_one_scene("hotfix - menu", [](Scenes& scenes) {
    return StandaloneScene{[&scenes](SDL_Keycode, const Input& input, int) { scenes.menu.update(input); },
                           [&scenes](SDL_Surface& window) { scenes.menu.draw(window); }};
  });
}
