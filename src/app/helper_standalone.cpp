// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-help: the help slideshow by itself; the X button leads nowhere.
#include "app/standalone_run.hpp"

int main() {
  return run_one_scene("hotfix - help", [](Scenes& scenes) {
    return StandaloneScene{[&scenes](SDL_Keycode, const Input& input, int width) { scenes.help.update(input, width); },
                           [&scenes](SDL_Surface& window) { scenes.help.draw(window); }};
  });
}
