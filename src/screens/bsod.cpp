#include "screens/bsod.hpp"

#include "base/asset_names.hpp"
#include "base/actions.hpp"

namespace bsod {

PictureScreen initialize(int width, int height) {
  return PictureScreen(asset_names::misc::crash_screen, width, height);
}

SceneEvent update(PictureScreen& screen, SDL_Keycode key) {
  ++screen.ticker;
  // TAB is the way out of rules that kill the blob at every restart: straight to the board.
  if (actions::pressed(key, Action::SwitchMode)) return SceneEvent::Switch;
  return screen.ticker > shown_updates || key != 0 ? SceneEvent::Exit : SceneEvent::None;
}

}  // namespace bsod
