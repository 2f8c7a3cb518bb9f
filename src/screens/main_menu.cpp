// Placeholder until this screen lands.
#include "screens/main_menu.hpp"

#include "app/picture.hpp"

namespace main_menu {
void load_assets() {}
void initialize(int, int) {}
SceneEvent update(const Input& input) { return input.left_button ? SceneEvent::Play : SceneEvent::None; }
void draw(SDL_Surface& window) { picture::fill(window, Colour{30, 30, 60}); }
}  // namespace main_menu
