// The blob's collision passes look only at the cells its rectangles can overlap. The rules
// describe them over every cell of the level, row by row from the top; those straightforward
// passes are kept here as the reference, and on every state below both must leave the same
// blob (position, speeds, flags, counters, sound cues in order) and the same level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "input_script.hpp"
#include "level_fixture.hpp"
#include "platformer/level_file.hpp"
#include "platformer/player.hpp"

using namespace platformer;

namespace {

// The passes as the rules state them: every cell of the grid, in order.
namespace straightforward {

void move_horizontally(Player& p) {
  const WorldRect moved = p.hitbox().shifted(step_of(p.x_vel), 0);
  bool blocked = moved.left < 0 || moved.right() > std::int64_t{p.grid->width} * block_size;
  for (int cy = 0; cy < p.grid->height && !blocked; ++cy) {
    for (int cx = 0; cx < p.grid->width && !blocked; ++cx) {
      const BlockType kind = p.grid->get_block(cx, cy);
      blocked = (kind == BlockType::GROUND && moved.overlaps(full_cell(cx, cy))) ||
                (kind == BlockType::PLATFORM && moved.overlaps(platform_top_band(cx, cy)));
    }
  }
  if (blocked) p.x_vel = 0;
  else p.x = saturating_add(p.x, step_of(p.x_vel));
}

void move_vertically(Player& p) {
  const std::int64_t step = step_of(p.y_vel);
  const WorldRect current = p.hitbox();
  const WorldRect moved = current.shifted(0, step);
  for (int cy = 0; cy < p.grid->height; ++cy) {
    for (int cx = 0; cx < p.grid->width; ++cx) {
      const WorldRect cell = full_cell(cx, cy);
      const BlockType kind = p.grid->get_block(cx, cy);
      if (kind == BlockType::SPIKE && current.overlaps(spike_band(cx, cy))) {
        p.alive = false;
        p.sound_cues.push_back({SoundEffect::DEATH, Player::death_volume});
      }
      if (kind == BlockType::DOOR && current.overlaps(cell)) p.win = true;
      if (kind == BlockType::COIN && current.overlaps(coin_square(cx, cy))) {
        p.grid->set_block(cx, cy, BlockType::AIR);
        ++p.coin_counter;
      }
      const bool from_above = current.bottom() <= cell.top;
      const bool stops = (kind == BlockType::GROUND && moved.overlaps(cell)) ||
                         (kind == BlockType::PLATFORM && p.y_vel > 0 && from_above &&
                          moved.overlaps(platform_top_band(cx, cy)));
      if (!stops) continue;
      if (from_above) {
        p.on_ground = true;
        p.y = cell.top - p.height;
      }
      p.y_vel = 0;
      if (p.on_ground && p.on_ground_counter < Player::on_ground_counter_cap) ++p.on_ground_counter;
      return;
    }
  }
  p.y = saturating_add(p.y, step);
  p.on_ground = false;
  p.on_ground_counter = 0;
}

}  // namespace straightforward

std::vector<BlockType> kinds_of(const Grid& grid) {
  std::vector<BlockType> kinds;
  for (const auto& row : grid.grid)
    for (const Block& block : row) kinds.push_back(block.type);
  return kinds;
}

testing::AssertionResult same_outcome(const Player& expected, const Grid& expected_grid, const Player& actual,
                                      const Grid& actual_grid) {
  const auto differs = [](const char* what) { return testing::AssertionFailure() << what << " differs"; };
  // Speeds compared bit for bit: a speed that is not a number must stay one.
  const auto same_speed = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  if (actual.x != expected.x) return differs("x") << ": " << actual.x << " instead of " << expected.x;
  if (actual.y != expected.y) return differs("y") << ": " << actual.y << " instead of " << expected.y;
  if (!same_speed(actual.x_vel, expected.x_vel)) return differs("x_vel");
  if (!same_speed(actual.y_vel, expected.y_vel)) return differs("y_vel");
  if (actual.on_ground != expected.on_ground) return differs("on_ground");
  if (actual.alive != expected.alive) return differs("alive");
  if (actual.win != expected.win) return differs("win");
  if (actual.coin_counter != expected.coin_counter) return differs("coin_counter");
  if (actual.on_ground_counter != expected.on_ground_counter) return differs("on_ground_counter");
  if (actual.sound_cues != expected.sound_cues) return differs("sound_cues");
  if (kinds_of(actual_grid) != kinds_of(expected_grid)) return differs("the level");
  return testing::AssertionSuccess();
}

// Gives every cell of `into` the kind it has in `from` (a level of the same size): cheaper
// than a copy with the pictures.
void restore_kinds(Grid& into, const Grid& from) {
  for (std::size_t y = 0; y < from.grid.size(); ++y)
    for (std::size_t x = 0; x < from.grid[y].size(); ++x) into.grid[y][x].type = from.grid[y][x].type;
}

// Runs both passes, the game's and the straightforward, from the same blob, each in its own
// copy of a level of one size.
struct BothPasses {
  explicit BothPasses(const Grid& level) : reference_grid(level), limited_grid(level) {}
  testing::AssertionResult agree(const Player& start, const Grid& level);
  Grid reference_grid, limited_grid;
};

testing::AssertionResult BothPasses::agree(const Player& start, const Grid& level) {
  restore_kinds(reference_grid, level);
  restore_kinds(limited_grid, level);
  Player reference = start, limited = start;
  reference.grid = &reference_grid;
  limited.grid = &limited_grid;
  straightforward::move_horizontally(reference);
  limited.move_horizontally();
  if (auto sideways = same_outcome(reference, reference_grid, limited, limited_grid); !sideways)
    return sideways << " after the sideways pass";
  straightforward::move_vertically(reference);
  limited.move_vertically();
  if (auto upright = same_outcome(reference, reference_grid, limited, limited_grid); !upright)
    return upright << " after the vertical pass";
  return testing::AssertionSuccess();
}

std::string described(const Player& p) {
  std::ostringstream text;
  text << "blob at " << p.x << "," << p.y << " moving " << p.x_vel << "," << p.y_vel
       << (p.on_ground ? ", on the ground" : "");
  return text.str();
}

// A blob at (x, y) with the given speeds.
Player blob(std::int64_t x, std::int64_t y, double x_vel, double y_vel, bool on_ground = false) {
  Player p;
  p.x = x;
  p.y = y;
  p.x_vel = x_vel;
  p.y_vel = y_vel;
  p.on_ground = on_ground;
  return p;
}

constexpr double huge = 1e300;
constexpr std::int64_t far = std::numeric_limits<std::int64_t>::max();

// Every kind packed close, so that a blob overlaps several cells and kinds at once: a coin and
// a spike under a ceiling, platforms beside ground, a door in a pit.
const std::vector<std::string> crowded{
    "GAPCA",
    "ASCGP",
    "PAGSD",
    "CDAPG",
    "GGAAA",
};

TEST(PlayerCollisions, LimitedPassesMatchTheStraightforwardOnesAllOverASmallLevel) {
  const Grid level = grid_of_rows(crowded);
  BothPasses passes(level);
  const double speeds[] = {0, 3.7, -31, 140, -260};
  for (std::int64_t x = -170; x <= 5 * block_size + 40; x += 13) {
    for (std::int64_t y = -200; y <= 5 * block_size + 60; y += 17) {
      for (const double x_vel : speeds) {
        for (const double y_vel : speeds) {
          const Player start = blob(x, y, x_vel, y_vel, y_vel == 0);
          ASSERT_TRUE(passes.agree(start, level)) << described(start);
        }
      }
    }
  }
}

TEST(PlayerCollisions, LimitedPassesMatchAtTheEdgesOfTheRange) {
  const Grid level = grid_of_rows(crowded);
  BothPasses passes(level);
  const std::int64_t positions[] = {-far - 1, -far / 2, -129, -128, -127, 0, 127, 128, far / 2, far - 200, far};
  const double speeds[] = {0, -huge, huge, std::numeric_limits<double>::quiet_NaN(), 1e18, -1e18};
  for (const std::int64_t x : positions)
    for (const std::int64_t y : positions)
      for (const double x_vel : speeds)
        for (const double y_vel : speeds) {
          const Player start = blob(x, y, x_vel, y_vel);
          ASSERT_TRUE(passes.agree(start, level)) << described(start);
        }
}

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
