// Placeholder until this screen lands.
#include "screens/bsod.hpp"

#include "app/picture.hpp"

namespace bsod {
int ticker = 0;
void initialize(int, int) {}
SceneEvent update(SDL_Keycode key) { return ++ticker > 300 || key != 0 ? SceneEvent::Exit : SceneEvent::None; }
void draw(SDL_Surface& window) { picture::fill(window, Colour{0, 0, 170}); }
}  // namespace bsod
