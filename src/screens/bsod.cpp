#include "screens/bsod.hpp"

namespace bsod {
namespace {

PictureScreen run_screen;

}  // namespace

PictureScreen& screen() { return run_screen; }

void initialize(int width, int height) { run_screen.load("bluescreen_unknown.png", width, height); }

SceneEvent update(SDL_Keycode key) {
  ++run_screen.ticker;
  // TAB is the way out of rules that kill the blob at every restart: straight to the board.
  if (key == SDLK_TAB) return SceneEvent::Switch;
  return run_screen.ticker > shown_updates || key != 0 ? SceneEvent::Exit : SceneEvent::None;
}

void draw(SDL_Surface& window) { run_screen.draw(window); }

}  // namespace bsod
