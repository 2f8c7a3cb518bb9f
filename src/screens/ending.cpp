#include "screens/ending.hpp"

#include "base/location_helper.hpp"
#include "base/picture.hpp"

namespace ending {

int ticker = 0;

namespace {
Picture background;
}

void initialize(int width, int height) {
  background = picture::load_png_resized(location_helper::asset_path({"Textures", "Misc", "the_end.png"}), width, height);
}

SceneEvent update(SDL_Keycode key) {
  ++ticker;
  const bool key_counts = key != 0 && ticker > ignore_keys_frames;
  return key_counts || ticker > show_frames ? SceneEvent::Exit : SceneEvent::None;
}

void draw(SDL_Surface& window) { picture::draw(window, *background, 0, 0); }

}  // namespace ending
