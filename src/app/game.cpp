// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game.hpp"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "app/scenes.hpp"
#include "app/startup.hpp"
#include "base/asset_names.hpp"
#include "base/display.hpp"
#include "base/fatal_error.hpp"
#include "base/frame_clock.hpp"
#include "base/location_helper.hpp"
#include "base/media.hpp"
#include "base/music.hpp"
#include "base/picture.hpp"
#include "base/standard_output.hpp"
#include "base/termination.hpp"
#include "platformer/grid.hpp"

namespace {

constexpr std::chrono::microseconds deferred_loading_slice{2000};

// Set only by the screenshot script, so that its pictures of a level change only when the game
// does; a player never needs it.
constexpr const char* decoration_seed_variable = "HOTFIX_DECORATION_SEED";

void seed_decorations_from_environment() {
  const char* text = std::getenv(decoration_seed_variable);
  if (text == nullptr) return;
  const std::string_view value(text);
  std::uint32_t seed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
  if (value.empty() || error != std::errc{} || end != value.data() + value.size())
    throw FatalError(std::string(decoration_seed_variable) + " must be a whole number from 0 to 4294967295, not \"" +
                     std::string(value) + "\"");
  platformer::seed_decorations(seed);
}

}  // namespace

int run_game(std::ostream& report, const GameHooks& hooks, int first_level) {
  // The evaluation report may go to a reader that has gone: the game plays on without it.
  standard_output::ignore_broken_pipes();
  termination::install();
  seed_decorations_from_environment();
  MediaLibraries media;
  StartupAssets assets = load_startup_assets();
  music::change(Track::Menu, music::menu_volume);
  Display display("hotfix");
  display.set_icon(*picture::load_png(location_helper::asset_path({asset_names::misc_folder, asset_names::misc::icon}),
                                      picture::icon_slot));
  const int width = display.frame().w;
  const int height = display.frame().h;
  Scenes scenes(std::move(assets), report, width, height, first_level);
  MainLoop loop(scenes, width, height);
  loop.toggle_fullscreen = [&display] { display.toggle_fullscreen(); };
  loop.move_pointer = [&display](int x, int y) { display.move_pointer(x, y); };
  loop.input = display.snapshot();
  termination::started();
  FrameClock clock;
  while (loop.run) {
    if (hooks.before_frame) hooks.before_frame(loop);
    const bool holds_last_frame = display.holds_last_frame();
    const bool drawn = loop.update_and_draw(display.frame(), holds_last_frame);
    display.present(drawn);
    if (hooks.after_present) hooks.after_present(loop, display, drawn);
    // What start-up left to do, in a slice of each frame on the one thread: starting gamepads
    // (once the first frame is on screen), decoding the help pages, then enlarging developer
    // mode's pictures and writing its panel.
    const FrameClock::Clock::time_point slice_end = FrameClock::Clock::now() + deferred_loading_slice;
    media.start_gamepads();
    scenes.help.make_pages(slice_end);
    scenes.dev.write_ahead(slice_end);
    if (!hooks.uncapped_clock) clock.wait();
    loop.handle_events(display.take_events());
    loop.input = display.snapshot();
    loop.apply_gamepad();
  }
  return 0;
}
