#include "screens/ending.hpp"

namespace ending {
namespace {

PictureScreen run_screen;

}  // namespace

PictureScreen& screen() { return run_screen; }

void initialize(int width, int height) { run_screen.load("the_end.png", width, height); }

SceneEvent update(SDL_Keycode key) {
  ++run_screen.ticker;
  const bool key_counts = key != 0 && run_screen.ticker > ignore_keys_frames;
  return key_counts || run_screen.ticker > show_frames ? SceneEvent::Exit : SceneEvent::None;
}

void draw(SDL_Surface& window) { run_screen.draw(window); }

}  // namespace ending
