#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <utility>

#include "level_fixture.hpp"
#include "platformer/player.hpp"

using namespace platformer;

namespace {

const Input no_keys;
const Input right = holding({SDLK_d});
const Input left = holding({SDLK_LEFT});
const Input jump = holding({SDLK_SPACE});

ParamMap factors(std::int32_t vel, std::int32_t jump_factor) {
  ParamMap param;
  param.set("vel", ScalarValue{vel});
  param.set("jump", ScalarValue{jump_factor});
  return param;
}

// A blob in a small level.
struct Blob {
  explicit Blob(const std::vector<std::string>& rows) : grid(grid_of_rows(rows)) { player.grid = &grid; }
  Blob(const Blob&) = delete;

  void step(const Input& keys = no_keys, const ParamMap& param = {}) { player.update(keys, param); }
  void frames(int count, const Input& keys = no_keys, const ParamMap& param = {}) {
    for (int i = 0; i < count; ++i) step(keys, param);
  }
  // Falls from the start and stands on the first floor.
  void settle(const ParamMap& param = {}) {
    for (int i = 0; i < 200 && !(player.on_ground && player.y_vel == 0); ++i) step(no_keys, param);
    ASSERT_TRUE(player.on_ground);
  }

  Grid grid;
  Player player;
};

const std::vector<std::string> flat_floor{std::string(40, 'A'), std::string(40, 'A'), std::string(40, 'G')};
// Nine rows: room above for a triple-strength jump.
const std::vector<std::string> tall_column{"A", "A", "A", "A", "A", "A", "A", "A", "G"};

bool has_cue(const Player& player, SoundEffect effect, double volume) {
  for (const SoundCue& cue : player.sound_cues)
    if (cue.effect == effect && cue.volume == volume) return true;
  return false;
}

TEST(Player, StartsAtTheOriginAndFallsOntoTheFirstFloorWithALandingSound) {
  Blob blob({"A", "A", "G"});
  EXPECT_EQ(blob.player.hitbox().left, 16);
  EXPECT_EQ(blob.player.hitbox().top, 36);
  EXPECT_EQ(blob.player.hitbox().width, 96);
  EXPECT_EQ(blob.player.hitbox().height, 92);
  int frame = 0;
  while (!blob.player.on_ground && frame < 100) {
    blob.step();
    ++frame;
    if (!blob.player.on_ground) { EXPECT_TRUE(blob.player.sound_cues.empty()) << frame; }
  }
  EXPECT_EQ(frame, 13);
  EXPECT_EQ(blob.player.y, 128);
  EXPECT_EQ(blob.player.on_ground_counter, 1);
  EXPECT_EQ(blob.player.sound_cues, (std::vector<SoundCue>{{SoundEffect::FALL, 0.1}}));
  blob.step();
  EXPECT_TRUE(blob.player.sound_cues.empty());
  EXPECT_EQ(blob.player.y, 128) << "standing lands again at the same height";
  EXPECT_EQ(blob.player.y_vel, 0);
}

TEST(Player, StartsStillWithEveryCountAtZero) {
  const Player blob;
  EXPECT_EQ(blob.x, 0);
  EXPECT_EQ(blob.y, 0);
  EXPECT_EQ(blob.x_vel, 0);
  EXPECT_EQ(blob.y_vel, 0);
  EXPECT_FALSE(blob.on_ground);
  EXPECT_TRUE(blob.alive);
  EXPECT_FALSE(blob.win);
  EXPECT_EQ(blob.afk_counter, 0);
  EXPECT_EQ(blob.on_ground_counter, 0);
  EXPECT_EQ(blob.move_counter, 0);
  EXPECT_EQ(blob.coin_counter, 0);
}

// The speed a held run key approaches: 12 pixels a frame, times the run factor either way.
TEST(Player, FullSpeedIsTwelvePixelsAFrameTimesTheRunFactor) {
  EXPECT_DOUBLE_EQ(Player::full_speed(1), 12);
  EXPECT_DOUBLE_EQ(Player::full_speed(2), 24);
  EXPECT_DOUBLE_EQ(Player::full_speed(-3), 36);
  EXPECT_DOUBLE_EQ(Player::full_speed(0), 0);
}

// The parts of a cell that count, in world pixels: here the cell in column 2, row 1.
TEST(CellAreas, AreTheBandsAndSquareOfTheRules) {
  const auto same = [](const WorldRect& area, std::int64_t left, std::int64_t top, std::int64_t width,
                       std::int64_t height) {
    return area.left == left && area.top == top && area.width == width && area.height == height;
  };
  EXPECT_TRUE(same(full_cell(2, 1), 256, 128, 128, 128));
  EXPECT_TRUE(same(platform_top_band(2, 1), 256, 128, 128, 36)) << "a platform's top 36 pixels";
  EXPECT_TRUE(same(spike_band(2, 1), 256, 128 + 82, 128, 36)) << "spikes: 36 pixels from 82 down";
  EXPECT_TRUE(same(coin_square(2, 1), 256 + 20, 128 + 20, 88, 88)) << "a coin: 88 pixels square, 20 in";
}

// The world's edges are walls the hitbox may touch: a step that ends exactly on one is taken.
TEST(Player, TheHitboxMayStepRightUpToTheWorldsEdges) {
  Blob blob({"AAA", "AAA"});
  blob.player.x = -16 + 5;  // the hitbox 5 pixels from the left edge
  blob.player.x_vel = -5;
  blob.player.move_horizontally();
  EXPECT_EQ(blob.player.hitbox().left, 0);
  EXPECT_EQ(blob.player.x_vel, -5) << "not stopped";
  blob.player.x = 3 * block_size - 16 - 96 - 5;  // the hitbox 5 pixels from the right edge
  blob.player.x_vel = 5;
  blob.player.move_horizontally();
  EXPECT_EQ(blob.player.hitbox().right(), 3 * block_size);
  EXPECT_EQ(blob.player.x_vel, 5) << "not stopped";
}

// Falling one pixel a frame (gravity at two thirds), the blob still lands on a platform.
TEST(Player, APlatformCatchesEvenTheSlowestFall) {
  Blob blob({"A", "P"});
  blob.player.y_vel = 1.0;  // the hitbox's bottom at the platform's top, one pixel to fall
  blob.player.move_vertically();
  EXPECT_TRUE(blob.player.on_ground);
  EXPECT_EQ(blob.player.y, 0);
  EXPECT_EQ(blob.player.y_vel, 0);
}

TEST(Player, GroundAtTheStartCellHoldsItForever) {
  Blob blob({"GA", "AA"});
  blob.frames(50, right);
  EXPECT_EQ(blob.player.x, 0);
  EXPECT_EQ(blob.player.y, 0);
  EXPECT_FALSE(blob.player.on_ground);
}

TEST(Player, RunsUpToTwelvePixelsAFrame) {
  Blob blob(flat_floor);
  blob.settle();
  const double speeds[] = {2.4, 4.32, 5.856, 7.0848};
  const std::int64_t positions[] = {2, 6, 11, 18, 26};
  for (int frame = 0; frame < 5; ++frame) {
    blob.step(right);
    if (frame < 4) { EXPECT_NEAR(blob.player.x_vel, speeds[frame], 1e-9) << frame; }
    EXPECT_EQ(blob.player.x, positions[frame]) << frame;
  }
  for (int frame = 0; frame < 60; ++frame) {
    blob.step(right);
    ASSERT_LT(blob.player.x_vel, 12.0);
  }
  EXPECT_GT(blob.player.x_vel, 11.99);
}

// Let go, the blob slides, keeping four fifths of its speed each frame, until the speed is
// below a tenth of a pixel a frame: then it stops dead in that very frame.
TEST(Player, ASlideStopsDeadBelowATenthOfAPixelAFrame) {
  const std::pair<double, double> slides[] = {{0.15, 0.12},   {-0.15, -0.12}, {0.1, 0.08},
                                              {-0.1, -0.08},  {0.0999, 0.0},  {-0.0999, 0.0}};
  for (const auto& [speed, after] : slides) {
    Blob blob(flat_floor);
    blob.settle();
    blob.player.x_vel = speed;
    blob.step();
    EXPECT_NEAR(blob.player.x_vel, after, 1e-12) << "sliding at " << speed;
  }
}

struct RunFactorCase {
  std::int32_t vel;
  SDL_Keycode key;
  int direction;  // -1, 0 or 1
};

void PrintTo(const RunFactorCase& c, std::ostream* out) {
  *out << "vel " << c.vel << " holding " << SDL_GetKeyName(c.key) << ", direction " << c.direction;
}

class RunFactor : public testing::TestWithParam<RunFactorCase> {};

TEST_P(RunFactor, ScalesAndTurnsTheRun) {
  Blob blob(flat_floor);
  blob.player.x = 1000;
  blob.settle();
  blob.frames(10, holding({GetParam().key}), factors(GetParam().vel, 1));
  const std::int64_t moved = blob.player.x - 1000;
  EXPECT_EQ((moved > 0) - (moved < 0), GetParam().direction) << moved;
  if (GetParam().vel == 2) { EXPECT_GT(std::abs(blob.player.x_vel), 2 * 7.0); }
}

INSTANTIATE_TEST_SUITE_P(Player, RunFactor,
                         testing::Values(RunFactorCase{0, SDLK_RIGHT, 0}, RunFactorCase{-1, SDLK_RIGHT, -1},
                                         RunFactorCase{-1, SDLK_a, 1}, RunFactorCase{2, SDLK_d, 1},
                                         RunFactorCase{2, SDLK_LEFT, -1}));

struct JumpCase {
  std::int32_t factor;
  std::int64_t first_rise;  // the jump frame's step up
  std::int64_t apex;
};

void PrintTo(const JumpCase& c, std::ostream* out) {
  *out << "jump " << c.factor << ": rises " << c.first_rise << " then to " << c.apex;
}

class JumpFactor : public testing::TestWithParam<JumpCase> {};

TEST_P(JumpFactor, PeaksInTheNineteenthFrameAndLandsInTheFortieth) {
  const ParamMap param = factors(1, GetParam().factor);
  Blob blob(tall_column);
  blob.settle(param);
  const std::int64_t standing = blob.player.y;
  std::int64_t highest = standing;
  int apex_frame = 0;
  int landing_frame = 0;
  for (int frame = 1; frame <= 60 && landing_frame == 0; ++frame) {
    blob.step(frame == 1 ? jump : no_keys, param);
    if (frame == 1) {
      EXPECT_TRUE(has_cue(blob.player, SoundEffect::JUMP, 0.2));
      EXPECT_EQ(standing - blob.player.y, GetParam().first_rise);
    }
    if (blob.player.y < highest) {
      highest = blob.player.y;
      apex_frame = frame;
    }
    if (blob.player.on_ground) landing_frame = frame;
  }
  EXPECT_EQ(standing - highest, GetParam().apex);
  EXPECT_EQ(apex_frame, 19);
  EXPECT_EQ(landing_frame, 40);
  EXPECT_EQ(blob.player.y, standing);
}

INSTANTIATE_TEST_SUITE_P(Player, JumpFactor, testing::Values(JumpCase{1, 28, 280}, JumpCase{2, 57, 570}, JumpCase{3, 85, 850}));

TEST(Player, HeldJumpJumpsAgainTheFrameAfterEachLanding) {
  Blob blob(tall_column);
  blob.settle();
  std::vector<int> jump_frames;
  for (int frame = 1; frame <= 100; ++frame) {
    blob.step(jump);
    if (has_cue(blob.player, SoundEffect::JUMP, 0.2)) jump_frames.push_back(frame);
  }
  EXPECT_EQ(jump_frames, (std::vector<int>{1, 41, 81}));
}

TEST(Player, JumpFactorZeroHoversWithoutJumping) {
  Blob blob({"AAAAAA", "AAAAAA", "GGAAAA"});
  blob.settle();
  const std::int64_t standing = blob.player.y;
  const ParamMap weightless = factors(1, 0);
  blob.step(jump, weightless);
  EXPECT_FALSE(blob.player.on_ground);
  EXPECT_TRUE(blob.player.sound_cues.size() == 1) << "the jump still sounds from the ground";
  for (int frame = 0; frame < 80; ++frame) blob.step(holding({SDLK_RIGHT, SDLK_w}), weightless);
  EXPECT_GT(blob.player.x, 3 * 128) << "walked off the ledge";
  EXPECT_EQ(blob.player.y, standing);
  EXPECT_TRUE(blob.player.alive);
}

TEST(Player, JumpFactorMinusOneSticksUnderTheFirstCeiling) {
  Blob blob({"G", "A", "A", "A"});
  blob.player.y = 256;
  blob.frames(200, no_keys, factors(1, -1));
  EXPECT_EQ(blob.player.hitbox().top, 128) << "the hitbox's top rests against the ceiling's bottom";
  EXPECT_EQ(blob.player.y_vel, 0);
  blob.step(no_keys, factors(1, -1));
  EXPECT_EQ(blob.player.hitbox().top, 128);
}

TEST(Player, JumpFactorMinusOneClimbsOutOfTheWorldAlive) {
  Blob blob({"A", "A", "G"});
  blob.settle();
  blob.frames(300, no_keys, factors(1, -1));
  EXPECT_LT(blob.player.y, -10000);
  EXPECT_TRUE(blob.player.alive);
}

TEST(Player, WallsStopTheStepWhole) {
  Blob blob({"AAAAAG", "AAAAAG", "GGGGGG"});
  blob.settle();
  blob.frames(200, right);
  const std::int64_t gap = 640 - blob.player.hitbox().right();
  EXPECT_TRUE(gap == 0 || gap == 1) << gap;
  EXPECT_EQ(blob.player.x_vel, 0);
  blob.frames(200, left);
  EXPECT_TRUE(blob.player.x == -16 || blob.player.x == -15) << blob.player.x;
}

TEST(Player, RightEdgeOfTheWorldIsAWall) {
  Blob blob({"AAA", "AAA", "GGG"});
  blob.settle();
  blob.frames(100, right);
  EXPECT_LE(blob.player.hitbox().right(), 3 * 128);
  EXPECT_GE(blob.player.hitbox().right(), 3 * 128 - 1);
}

TEST(Player, CeilingStopsTheRiseForAFrameAndTheBlobFallsFromThere) {
  Blob blob({"G", "A", "A", "G"});
  blob.player.y = 256;
  blob.settle();
  blob.step(jump);
  std::int64_t before = blob.player.y;
  int frame = 1;
  while (blob.player.y_vel != 0 && frame < 40) {
    before = blob.player.y;
    blob.step();
    ++frame;
  }
  ASSERT_LT(frame, 40);
  EXPECT_EQ(blob.player.y, before) << "the blocked step is not taken";
  EXPECT_GE(blob.player.hitbox().top, 128);
  blob.step();
  EXPECT_EQ(blob.player.y_vel, 1.5);
  EXPECT_EQ(blob.player.y, before + 1);
}

TEST(Player, PlatformsAreOneWay) {
  Blob blob({"A", "A", "P", "A", "G"});
  blob.player.y = 384;
  blob.settle();
  ASSERT_EQ(blob.player.y, 384);
  blob.step(jump);
  blob.frames(60);
  EXPECT_TRUE(blob.player.on_ground);
  EXPECT_EQ(blob.player.y, 128) << "jumped up through the platform and landed on its top";
}

TEST(Player, BlobAlreadyBelowAPlatformTopFallsThroughAndCannotMoveSideways) {
  Blob blob({"AA", "AA", "PA", "AA", "GG"});
  blob.player.y = 140;  // hitbox bottom 268, below the platform's top at 256
  blob.player.x_vel = 4;
  blob.step(right);
  EXPECT_EQ(blob.player.x, 0) << "a hitbox in a platform's top band cannot move sideways";
  EXPECT_EQ(blob.player.x_vel, 0);
  blob.settle();
  EXPECT_EQ(blob.player.y, 384);
}

TEST(Player, SpikeKillsAsSoonAsTheHitboxMeetsItsBand) {
  Blob blob({"AAAA", "AASA", "GGGG"});
  blob.settle();
  std::int64_t right_before = blob.player.hitbox().right();
  for (int frame = 0; frame < 100 && blob.player.alive; ++frame) {
    right_before = blob.player.hitbox().right();
    blob.step(right);
  }
  EXPECT_FALSE(blob.player.alive);
  EXPECT_LE(right_before, 256);
  EXPECT_GT(blob.player.hitbox().right(), 256);
  EXPECT_TRUE(has_cue(blob.player, SoundEffect::DEATH, 0.1));
}

TEST(Player, RunningJumpClearsASpike) {
  Blob blob({std::string(10, 'A'), "AAAAASAAAA", std::string(10, 'G')});
  blob.frames(15);
  blob.frames(35, right);
  blob.step(holding({SDLK_RIGHT, SDLK_UP}));
  blob.frames(60, right);
  EXPECT_TRUE(blob.player.alive);
  EXPECT_GT(blob.player.hitbox().left, 6 * 128);
}

TEST(Player, CoinCountsOnceAndTurnsToAir) {
  Blob blob({"AAAA", "ACAA", "GGGG"});
  blob.settle();
  blob.frames(60, right);
  EXPECT_EQ(blob.player.coin_counter, 1);
  EXPECT_EQ(blob.grid.get_block(1, 1), BlockType::AIR);
  blob.frames(60, left);
  EXPECT_EQ(blob.player.coin_counter, 1);
}

TEST(Player, DoorFinishesTheLevel) {
  Blob blob({"AAAA", "AADA", "GGGG"});
  blob.settle();
  blob.frames(30, right);
  EXPECT_TRUE(blob.player.win);
  EXPECT_TRUE(blob.player.alive);
}

TEST(Player, DoorAndSpikeInOneFrameSetBoth) {
  Blob blob({"AAAA", "ASAA", "AADA", "GGGG"});
  blob.player.x = 200;  // the hitbox spans the spike's column and the door's
  blob.player.y = 80;
  blob.player.y_vel = 60;
  blob.step();
  ASSERT_TRUE(blob.player.alive);
  ASSERT_FALSE(blob.player.win);
  blob.step();
  EXPECT_FALSE(blob.player.alive);
  EXPECT_TRUE(blob.player.win);
}

TEST(Player, CeilingHitEndsTheScanBeforeLowerPickups) {
  Blob blob({"GA", "CA", "AA", "GG"});
  blob.player.y = 100;  // hitbox over the coin square, just under the ceiling
  blob.player.y_vel = -20;
  blob.step();
  EXPECT_EQ(blob.player.y_vel, 0);
  EXPECT_EQ(blob.player.coin_counter, 0) << "the coin lies after the ceiling in scan order";
  blob.step();
  EXPECT_EQ(blob.player.coin_counter, 1);
}

TEST(Player, VoidKillsTheFirstFrameBelowFifteenHundred) {
  Blob blob({"A", "A"});
  std::int64_t before = 0;
  while (blob.player.alive && before < 5000) {
    before = blob.player.y;
    blob.step();
  }
  EXPECT_LE(before, 1500);
  EXPECT_GT(blob.player.y, 1500);
  EXPECT_TRUE(has_cue(blob.player, SoundEffect::DEATH, 0.1));
}

// The void starts below 1500: a blob whose frame ends at y 1500 lives on, one a pixel lower dies.
TEST(Player, VoidKillsOnlyBelowFifteenHundred) {
  for (const auto& [start, alive] : {std::pair{1490, true}, std::pair{1491, false}}) {
    Blob blob({"A", "A"});
    blob.player.y = start;
    blob.player.y_vel = 8.5;  // plus gravity, a step of 10
    blob.step();
    EXPECT_EQ(blob.player.y, start + 10);
    EXPECT_EQ(blob.player.alive, alive) << "at y " << blob.player.y;
  }
}

TEST(Player, IdleCountLoopsAndGroundCountCaps) {
  Blob blob({"A", "A", "G"});
  blob.settle();
  ASSERT_EQ(blob.player.afk_counter, 1) << "the landing frame ends motionless";
  for (int motionless = 2; motionless <= 400; ++motionless) {
    blob.step();
    const int expected = motionless < 180 ? motionless : 120 + (motionless - 180) % 60;
    ASSERT_EQ(blob.player.afk_counter, expected) << motionless;
    ASSERT_EQ(blob.player.on_ground_counter, std::min(motionless, 150));
  }
}

TEST(Player, FootstepsInTheTenthFrameThenEveryTwenty) {
  Blob blob({std::string(80, 'A'), std::string(80, 'A'), std::string(80, 'G')});
  blob.settle();
  std::vector<int> steps;
  for (int frame = 1; frame <= 75; ++frame) {
    blob.step(right);
    if (has_cue(blob.player, SoundEffect::WALK, 0.1)) steps.push_back(frame);
    if (frame == 5) { EXPECT_EQ(blob.player.move_counter, 5); }
  }
  EXPECT_EQ(steps, (std::vector<int>{10, 30, 50, 70}));
  blob.frames(60);
  EXPECT_EQ(blob.player.move_counter, 0) << "standing still resets the footstep count";
}

TEST(Player, FootstepsWhenRunningLeftToo) {
  Blob blob({std::string(80, 'A'), std::string(80, 'A'), std::string(80, 'G')});
  blob.player.x = 70 * block_size;
  blob.settle();
  blob.frames(9, left);
  EXPECT_EQ(blob.player.move_counter, 9);
  blob.step(left);
  EXPECT_TRUE(has_cue(blob.player, SoundEffect::WALK, 0.1)) << "in the tenth frame";
}

TEST(Player, MostExtremeFactorsNeverOverflow) {
  const std::int32_t extremes[] = {99'999'999, -9'999'999, 0, 1};
  const Input all_keys = holding({SDLK_a, SDLK_d, SDLK_w});
  for (std::int32_t vel : extremes) {
    for (std::int32_t jump_factor : extremes) {
      Blob blob({std::string(100, 'A'), std::string(100, 'A'), std::string(50, 'G') + std::string(50, 'P'),
                 std::string(10, 'A') + std::string(30, 'S') + std::string(30, 'D') + std::string(30, 'C'),
                 std::string(100, 'G')});
      for (int frame = 0; frame < 2000; ++frame) {
        const Input& keys = frame % 7 == 0 ? all_keys : frame % 3 == 0 ? left : right;
        blob.step(keys, factors(vel, jump_factor));
        blob.player.alive = true;  // keep playing past deaths and doors
        blob.player.win = false;
      }
      SCOPED_TRACE(testing::Message() << vel << " " << jump_factor);
      EXPECT_TRUE(std::isfinite(blob.player.x_vel));
      EXPECT_TRUE(std::isfinite(blob.player.y_vel));
    }
  }
}

TEST(Player, PositionIsHeldAtTheLimitsOfTheRange) {
  constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
  Blob blob({"A", "A"});
  blob.player.y = lowest + 1000;
  blob.player.y_vel = -1e300;
  blob.step(no_keys, factors(1, -9'999'999));
  EXPECT_EQ(blob.player.y, lowest);
  blob.frames(10, no_keys, factors(1, -9'999'999));
  EXPECT_EQ(blob.player.y, lowest);
  EXPECT_TRUE(blob.player.alive);

  blob.player.y = highest - 10;
  blob.player.y_vel = 1e300;
  blob.step();
  EXPECT_EQ(blob.player.y, highest);
  EXPECT_FALSE(blob.player.alive) << "far below the world is the void";
}

struct StepCase {
  double speed;
  std::int64_t step;
};

void PrintTo(const StepCase& c, std::ostream* out) {
  *out << "speed " << std::setprecision(17) << c.speed << " steps " << c.step;
}

class Step : public testing::TestWithParam<StepCase> {};

TEST_P(Step, TruncatesTowardZeroWithinTheRange) { EXPECT_EQ(step_of(GetParam().speed), GetParam().step); }

TEST(WorldPosition, StopsAtTheEndsOfTheRangeEvenOnePixelBeyond) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(saturating_add(most, 1), most);
  EXPECT_EQ(saturating_add(least, -1), least);
  EXPECT_EQ(saturating_sub(least, 1), least);
  EXPECT_EQ(saturating_sub(most, -1), most);
  EXPECT_EQ(saturating_add(most - 1, 1), most);
  EXPECT_EQ(saturating_sub(least + 1, 1), least);
}

INSTANTIATE_TEST_SUITE_P(
    Player, Step,
    testing::Values(StepCase{2.9, 2}, StepCase{-2.9, -2}, StepCase{0.5, 0}, StepCase{-28.5, -28},
                    StepCase{-2849999971.5, -2849999971}, StepCase{1e300, std::numeric_limits<std::int64_t>::max()},
                    StepCase{-1e300, std::numeric_limits<std::int64_t>::min()},
                    StepCase{9223372036854775808.0, std::numeric_limits<std::int64_t>::max()},
                    StepCase{std::numeric_limits<double>::quiet_NaN(), 0},
                    StepCase{std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()}));

}  // namespace
