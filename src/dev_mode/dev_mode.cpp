// Placeholder until developer mode lands.
#include "dev_mode/dev_mode.hpp"

#include "app/picture.hpp"

namespace dev_mode {
namespace {
GridProcessor the_processor;
}
void initialize(int, int) {}
SceneEvent update(SDL_Keycode key) { return key == SDLK_TAB ? SceneEvent::Switch : SceneEvent::None; }
void draw_game(SDL_Surface& window) { picture::fill(window, Colour{44, 47, 63}); }
GridProcessor& processor() { return the_processor; }
}  // namespace dev_mode
