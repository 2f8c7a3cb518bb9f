#include "app/game.hpp"

#include "app/startup.hpp"
#include "base/display.hpp"
#include "base/frame_clock.hpp"
#include "base/location_helper.hpp"
#include "base/media.hpp"
#include "base/picture.hpp"

int run_game(const GameHooks& hooks) {
  MediaLibraries media;
  load_startup_assets();
  Display display("hotfix");
  display.set_icon(*picture::load_png(location_helper::asset_path({"Textures", "Misc", "icon.png"})));
  MainLoop loop(display.frame().w, display.frame().h);
  loop.toggle_fullscreen = [&display] { display.toggle_fullscreen(); };
  loop.move_pointer = [&display](int x, int y) { display.move_pointer(x, y); };
  loop.input = display.snapshot();
  FrameClock clock;
  while (loop.run) {
    if (hooks.before_frame) hooks.before_frame(loop);
    loop.update_and_draw(display.frame());
    display.present();
    if (hooks.after_present) hooks.after_present(loop, display);
    if (!hooks.uncapped_clock) clock.wait();
    loop.handle_events(display.take_events());
    loop.input = display.snapshot();
    loop.apply_gamepad();
  }
  return 0;
}
