// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six scenes of a run, built once the window is open, in the order main menu, help,
// developer mode, platform game (at its first level), crash screen, closing screen, and destroyed in
// the reverse order before the window and the media libraries close.
#include <ostream>

#include "app/startup.hpp"
#include "base/fonts.hpp"
#include "dev_mode/dev_mode.hpp"
#include "platformer/platformer.hpp"
#include "screens/helper.hpp"
#include "screens/main_menu.hpp"
#include "screens/picture_screen.hpp"

class Scenes {
 public:
  // Developer mode writes its evaluation reports to report; the platform game is set up at
  // first_level (level 1 unless the player asked for another).
  Scenes(StartupAssets assets, std::ostream& report, int width, int height,
         int first_level = platformer::first_level);
  Scenes(const Scenes&) = delete;
  Scenes& operator=(const Scenes&) = delete;

 private:
  Font help_font_;  // the slideshow's counter is written in it for as long as the slideshow lives

 public:
  main_menu::Menu menu;
  helper::Slideshow help;
  dev_mode::DevMode dev;
  platformer::GameScene game;
  PictureScreen crash;
  PictureScreen closing;
};
