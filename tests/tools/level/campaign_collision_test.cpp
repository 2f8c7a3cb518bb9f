// SPDX-License-Identifier: GPL-3.0-or-later
// The blob's collision passes against the straightforward ones on every frame of the campaign's
// runs, played by the levels' committed winning inputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "input_script.hpp"
#include "level_fixture.hpp"
#include "platformer/level_file.hpp"
#include "platformer/player.hpp"
#include "reference_passes.hpp"

using namespace platformer;

namespace {

ParamMap factors(std::int32_t vel, std::int32_t jump) {
  ParamMap param;
  param.set("vel", ScalarValue{vel});
  param.set("jump", ScalarValue{jump});
  return param;
}

InputScript winning_inputs(int level) {
  std::ifstream file(std::string(HOTFIX_LEVEL_SCRIPTS_DIR) + "/Level" + std::to_string(level) + ".inputs");
  std::stringstream text;
  text << file.rdbuf();
  return InputScript::parse(text.str());
}

// Every campaign level played by its committed winning inputs, and again with other factors:
// before every frame's passes, the blob as the run left it and with a few other speeds.
TEST(PlayerCollisions, LimitedPassesMatchOnEveryFrameOfTheCampaignsRuns) {
  int level_number = 1;
  for (; std::filesystem::exists(level_file_path(level_number)); ++level_number) {
    Grid level(1, 1, plain_tiles());
    load_grid_file(level_file_path(level_number), level);
    const InputScript script = winning_inputs(level_number);
    BothPasses passes(level);
    for (const ParamMap& param : {ParamMap{}, factors(2, 3)}) {
      Grid played = level;
      Player runner;
      runner.grid = &played;
      for (std::int64_t frame = 1; frame <= script.frames() && runner.alive && !runner.win; ++frame) {
        for (const double push : {0.0, 45.0}) {
          Player start = runner;
          start.x_vel += push;
          start.y_vel -= push;
          ASSERT_TRUE(passes.agree(start, played)) << "level " << level_number << ", frame " << frame << ": "
                                                   << described(start);
        }
        runner.update(as_input(script.keys_at(frame)), param);
      }
    }
  }
  EXPECT_GT(level_number, 1) << "no campaign level found";
}

}  // namespace
