// Placeholder until the platform game lands.
#include "platformer/platformer.hpp"

#include "app/picture.hpp"

namespace platformer {
int level = 11;
void load_assets() {}
bool level_exists(int) { return true; }
void initialize(int, int) {}
SceneEvent update(SDL_Keycode key, int, const ParamMap&, const Input&) {
  return key == SDLK_TAB ? SceneEvent::Switch : SceneEvent::None;
}
void draw(SDL_Surface& window) { picture::fill(window, Colour{255, 255, 255}); }
}  // namespace platformer
