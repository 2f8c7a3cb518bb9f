// Developer mode by itself: the code board in its own window; TAB does nothing here.
#include "base/standalone.hpp"
#include "dev_mode/dev_mode.hpp"

int main() {
  return run_standalone({"hotfix: developer mode", dev_mode::initialize,
                         [](SDL_Keycode key, const Input& input, int) { dev_mode::update(key, input); }, dev_mode::draw_game});
}
