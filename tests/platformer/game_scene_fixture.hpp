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
  static void SetUpTestSuite() { platformer::load_assets(); }

  void start(int level) {
    platformer::scene().level = level;
    platformer::initialize(width, height);
  }
  SceneEvent update(SDL_Keycode key = 0, const Input& input = no_keys, const ParamMap& param = no_param) {
    return platformer::update(key, width, param, input);
  }
};

}  // namespace
