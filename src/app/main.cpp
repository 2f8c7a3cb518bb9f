// hotfix: the game.
#include "base/display.hpp"
#include "base/frame_clock.hpp"
#include "base/location_helper.hpp"
#include "app/main_loop.hpp"
#include "base/media.hpp"
#include "base/picture.hpp"
#include "base/run_guarded.hpp"
#include "app/startup.hpp"

int main() {
  return run_guarded([] {
    MediaLibraries media;
    load_startup_assets();
    Display display("hotfix");
    display.set_icon(*picture::load_png(location_helper::asset_path({"Textures", "Misc", "icon.png"})));
    MainLoop loop(display.frame().w, display.frame().h);
    loop.toggle_fullscreen = [&display] { display.toggle_fullscreen(); };
    loop.input = display.snapshot();
    FrameClock clock;
    while (loop.run) {
      loop.update_and_draw(display.frame());
      display.present();
      clock.wait();
      loop.handle_events(display.take_events());
      loop.input = display.snapshot();
    }
    return 0;
  });
}
