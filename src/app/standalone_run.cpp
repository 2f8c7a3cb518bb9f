// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/standalone_run.hpp"

#include <iostream>
#include <utility>

#include "app/startup.hpp"
#include "base/display.hpp"
#include "base/media.hpp"
#include "base/run_guarded.hpp"
#include "base/standard_output.hpp"
#include "base/termination.hpp"

int run_one_scene(const std::string& title, const std::function<StandaloneScene(Scenes&)>& choose) {
  standard_output::open_missing_standard_streams();
  termination::install();
  return run_guarded([&] {
    MediaLibraries media;
    media.start_gamepads();
    StartupAssets assets = load_startup_assets();
    Display display(title);
    Scenes scenes(std::move(assets), std::cout, Display::width, Display::height);
    run_standalone(display, choose(scenes));
    return 0;
  });
}
