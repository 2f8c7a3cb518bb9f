// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-dev: developer mode by itself, the code board in its own window; TAB does nothing here.
#include "app/standalone_run.hpp"

int main() {
  return run_one_scene("hotfix: developer mode", [](Scenes& scenes) {
    return StandaloneScene{[&scenes](SDL_Keycode key, const Input& input, int) { scenes.dev.update(key, input); },
                           [&scenes](SDL_Surface& window) { scenes.dev.draw_game(window); }};
  });
}
