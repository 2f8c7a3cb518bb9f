// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scenes.hpp"

#include <utility>

#include "screens/bsod.hpp"
#include "screens/ending.hpp"

Scenes::Scenes(StartupAssets assets, std::ostream& report, int width, int height, int first_level)
    : help_font_(std::move(assets.help.font)),
      menu(assets.menu, width, height),
      help(std::move(assets.help.pictures), *help_font_, width, height),
      dev(report, width, height),
      game(std::move(assets.game), first_level, width, height),
      crash(bsod::initialize(width, height)),
      closing(ending::initialize(width, height)) {}
