#include "screens/ending.hpp"

#include "base/asset_names.hpp"

namespace ending {

PictureScreen initialize(int width, int height) {
  return PictureScreen(asset_names::misc::closing_screen, width, height);
}

SceneEvent update(PictureScreen& screen, SDL_Keycode key) {
  ++screen.ticker;
  const bool key_counts = key != 0 && screen.ticker > ignore_keys_frames;
  return key_counts || screen.ticker > show_frames ? SceneEvent::Exit : SceneEvent::None;
}

}  // namespace ending
