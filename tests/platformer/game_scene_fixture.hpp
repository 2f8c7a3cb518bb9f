// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game scene with the real art in a 1600 x 900 window, started at a level and driven frame
// by frame.
#include <gtest/gtest.h>

#include "base/input.hpp"
#include "base/param_map.hpp"
#include "platformer/platformer.hpp"

namespace {

constexpr int width = 1600;
constexpr int height = 900;
const ParamMap no_param;
const Input no_keys;

class GameScene : public testing::Test {
 protected:
  void start(int level) {
    scene.level = level;
    scene.initialize(width, height);
  }
  SceneEvent update(SDL_Keycode key = 0, const Input& input = no_keys, const ParamMap& param = no_param) {
    return scene.update(key, width, param, input);
  }

  platformer::GameScene scene{platformer::load_game_assets(), platformer::first_level, width, height};
};

}  // namespace
