// Placeholder until this screen lands.
#include "screens/helper.hpp"

#include "app/picture.hpp"

namespace helper {
void load_assets() {}
void initialize(int, int) {}
SceneEvent update(const Input&, int) { return SceneEvent::None; }
void draw(SDL_Surface& window) { picture::fill(window, Colour{255, 255, 255}); }
}  // namespace helper
