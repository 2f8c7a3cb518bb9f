#include "base/standalone.hpp"

#include "base/actions.hpp"
#include "base/frame_clock.hpp"
#include "base/termination.hpp"

void run_standalone(Display& display, const StandaloneScene& scene) {
  termination::started();
  FrameClock clock;
  SDL_Keycode key = 0;
  Input input = display.snapshot();
  for (bool running = true; running;) {
    if (scene.update) scene.update(key, input, Display::width);
    // Asked for anew every frame: it may be the window's own surface, made anew on a resize.
    scene.draw(display.frame());
    key = 0;
    display.present();
    clock.wait();
    for (const InputEvent& event : display.take_events()) {
      if (event.kind == InputEvent::Kind::Quit || actions::pressed(event.key, Action::BackToMenu)) running = false;
      else if (!event.repeat) key = event.key;
    }
    input = display.snapshot();
  }
}
