#include "screens/bsod.hpp"

#include "base/location_helper.hpp"
#include "base/picture.hpp"

namespace bsod {
namespace {

constexpr int shown_updates = 300;  // the screen gives way on the update after these

Picture background;

}  // namespace

int ticker = 0;

void initialize(int width, int height) {
  background = picture::load_png_resized(location_helper::asset_path({"Textures", "Misc", "bluescreen_unknown.png"}),
                                         width, height);
}

SceneEvent update(SDL_Keycode key) {
  ++ticker;
  return ticker > shown_updates || key != 0 ? SceneEvent::Exit : SceneEvent::None;
}

void draw(SDL_Surface& window) { picture::draw(window, *background, 0, 0); }

}  // namespace bsod
