// SPDX-License-Identifier: GPL-3.0-or-later
// Developer mode as the game runs it: its rules panel written ahead of the first update, in
// slices of the frames before developer mode opens, or by the first update itself.
#include "dev_mode/dev_mode.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <ostream>

#include "support/reference_drawing.hpp"

namespace {

using std::chrono::steady_clock;

TEST(DevMode, APanelWrittenAheadInSlicesShowsWhatTheFirstUpdateWouldWrite) {
  std::ostream no_report(nullptr);
  dev_mode::DevMode at_first_update(no_report, 1600, 900);
  dev_mode::DevMode in_slices(no_report, 1600, 900);
  dev_mode::DevMode started(no_report, 1600, 900);
  // Slices too short for the whole of it (too short for a panel line, then long enough for
  // one or two), then one for the rest; and two short slices only.
  const auto slice = [](int microseconds) { return steady_clock::now() + std::chrono::microseconds(microseconds); };
  for (const int microseconds : {300, 300, 300, 300, 300, 300, 1600, 1600}) in_slices.write_ahead(slice(microseconds));
  in_slices.write_ahead(slice(30'000'000));
  started.write_ahead(slice(300));
  started.write_ahead(slice(1600));

  ParamMap needed;
  needed.set("jump", 2);
  const Picture expected = picture::blank(1600, 900);
  const Picture drawn = picture::blank(1600, 900);
  // As the game opens developer mode: the hint aimed at what the level needs, which changes
  // its line on the panel; then moves that push blocks.
  for (dev_mode::DevMode* dev : {&at_first_update, &in_slices, &started}) dev->set_hint_goal({needed}, ParamMap{});
  for (const SDL_Keycode key : {SDLK_UNKNOWN, SDLK_d, SDLK_s, SDLK_s, SDLK_RIGHT}) {
    at_first_update.update(key, Input{});
    at_first_update.draw_game(*expected);
    for (dev_mode::DevMode* dev : {&in_slices, &started}) {
      dev->update(key, Input{});
      dev->draw_game(*drawn);
      EXPECT_TRUE(reference::same_pixels(*expected, *drawn)) << "after key " << key;
    }
  }
}

}  // namespace
