// hotfix-help: the help slideshow by itself; the X button leads nowhere.
#include "base/standalone.hpp"
#include "screens/helper.hpp"

int main() {
  return run_standalone(
      StandaloneScene{"hotfix - help", helper::initialize,
                      [](SDL_Keycode, const Input& input, int width) { helper::update(input, width); },
                      helper::draw},
      helper::load_assets);
}
