#include "screens/ending.hpp"

namespace ending {

PictureScreen initialize(int width, int height) { return PictureScreen("the_end.png", width, height); }

SceneEvent update(PictureScreen& screen, SDL_Keycode key) {
  ++screen.ticker;
  const bool key_counts = key != 0 && screen.ticker > ignore_keys_frames;
  return key_counts || screen.ticker > show_frames ? SceneEvent::Exit : SceneEvent::None;
}

}  // namespace ending
