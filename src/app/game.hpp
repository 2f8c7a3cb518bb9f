// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game: start-up, the window, and the loop until the player quits.
#include <functional>
#include <ostream>

#include "app/main_loop.hpp"

// Ways in for a measuring harness; the game itself passes none.
struct GameHooks {
  // Before each frame's update, once that frame's input is collected: may replace it.
  std::function<void(MainLoop&)> before_frame;
  // Right after each frame reached the screen, with the display that shows it; drawn says
  // whether the frame was drawn anew, or the window went on showing the last one.
  std::function<void(MainLoop&, const Display&, bool drawn)> after_present;
  // Frames follow each other as fast as they are made, not 60 a second (a soak).
  bool uncapped_clock = false;
};

// Start-up as the rules fix it (the media libraries, the start-up loads, the menu theme, the
// window, then every scene), and the loop until the player quits. The game opens on the main
// menu, with first_level as the level Start plays. Developer mode writes its evaluation
// reports to report. Returns the exit status; a missing asset throws FatalError naming it.
int run_game(std::ostream& report, const GameHooks& hooks = {}, int first_level = platformer::first_level);
