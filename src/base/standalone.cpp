#include "base/standalone.hpp"

#include "base/display.hpp"
#include "base/frame_clock.hpp"
#include "base/media.hpp"
#include "base/run_guarded.hpp"
#include "base/termination.hpp"

int run_standalone(const StandaloneScene& scene, const std::function<void()>& before_window) {
  termination::install();
  return run_guarded([&] {
    MediaLibraries media;
    before_window();
    Display display(scene.title);
    scene.initialize(Display::width, Display::height);
    FrameClock clock;
    SDL_Keycode key = 0;
    Input input = display.snapshot();
    termination::started();
    for (bool running = true; running;) {
      if (scene.update) scene.update(key, input, Display::width);
      // Asked for anew every frame: it may be the window's own surface, made anew on a resize.
      scene.draw(display.frame());
      key = 0;
      display.present();
      clock.wait();
      for (const InputEvent& event : display.take_events()) {
        if (event.kind == InputEvent::Kind::Quit || event.key == SDLK_ESCAPE) running = false;
        else if (!event.repeat) key = event.key;
      }
      input = display.snapshot();
    }
    return 0;
  });
}
