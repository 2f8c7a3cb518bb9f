// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "level_fixture.hpp"
#include "platformer/player_animation.hpp"

using namespace platformer;

namespace {


struct PoseCase {
  const char* name;
  bool on_ground;
  double x_vel, y_vel;
  int on_ground_counter, afk_counter;
  PlayerPose pose;
};

void PrintTo(const PoseCase& c, std::ostream* out) {
  *out << c.name << " (on_ground " << c.on_ground << ", x_vel " << c.x_vel << ", y_vel " << c.y_vel
       << ", on_ground_counter " << c.on_ground_counter << ", afk_counter " << c.afk_counter << ")";
}

class Pose : public testing::TestWithParam<PoseCase> {};

TEST_P(Pose, FollowsTheState) {
  Player player;
  player.on_ground = GetParam().on_ground;
  player.x_vel = GetParam().x_vel;
  player.y_vel = GetParam().y_vel;
  player.on_ground_counter = GetParam().on_ground_counter;
  player.afk_counter = GetParam().afk_counter;
  EXPECT_EQ(choose_pose(player), GetParam().pose);
}

INSTANTIATE_TEST_SUITE_P(
    Animation, Pose,
    testing::Values(PoseCase{"NewPlayer", false, 0, 0, 0, 0, PlayerPose::FALL},
                    PoseCase{"Rising", false, 5, -1, 0, 0, PlayerPose::JUMP},
                    PoseCase{"RisingRight", false, 5.1, -1, 0, 0, PlayerPose::JUMP_RIGHT},
                    PoseCase{"RisingLeft", false, -5.1, -1, 0, 0, PlayerPose::JUMP_LEFT},
                    PoseCase{"FallingRight", false, 6, 0, 0, 0, PlayerPose::FALL_RIGHT},
                    PoseCase{"FallingLeft", false, -6, 3, 0, 0, PlayerPose::FALL_LEFT},
                    PoseCase{"Landing", true, 4.9, 0, 9, 0, PlayerPose::LAND},
                    PoseCase{"LandingFastRight", true, 6, 0, 1, 0, PlayerPose::RIGHT},
                    PoseCase{"LandedLongEnough", true, 0, 0, 10, 5, PlayerPose::BASE},
                    PoseCase{"RunningLeft", true, -5.5, 0, 50, 0, PlayerPose::LEFT},
                    PoseCase{"ExactlyFiveIsNotRunning", true, 5, 0, 50, 0, PlayerPose::BASE},
                    PoseCase{"ExactlyFiveLandingIsNotLanding", true, -5, 0, 3, 0, PlayerPose::BASE},
                    PoseCase{"IdleFirstHalf", true, 0, 0, 150, 120, PlayerPose::IDLE2},
                    PoseCase{"IdleSecondHalf", true, 0, 0, 150, 150, PlayerPose::IDLE1},
                    PoseCase{"IdleEndOfLoop", true, 0, 0, 150, 179, PlayerPose::IDLE1}),
    [](const testing::TestParamInfo<PoseCase>& info) { return info.param.name; });

// The poses of a blob played frame by frame.
struct Played {
  explicit Played(const std::vector<std::string>& rows) : grid(grid_of_rows(rows)) { player.grid = &grid; }
  PlayerPose step(const Input& keys = {}) {
    player.update(keys, {});
    return choose_pose(player);
  }
  Grid grid;
  Player player;
};

TEST(Animation, LandThenBaseThenTheIdleLoop) {
  Played blob({"A", "A", "G"});
  PlayerPose pose = blob.step();
  while (!blob.player.on_ground) pose = blob.step();
  std::vector<PlayerPose> poses{pose};
  for (int frame = 2; frame <= 270; ++frame) poses.push_back(blob.step());
  for (int frame = 1; frame <= 270; ++frame) {
    const PlayerPose expected = frame <= 9     ? PlayerPose::LAND
                                : frame < 120  ? PlayerPose::BASE
                                : frame < 150  ? PlayerPose::IDLE2
                                : frame < 180  ? PlayerPose::IDLE1
                                : frame < 210  ? PlayerPose::IDLE2
                                : frame < 240  ? PlayerPose::IDLE1
                                : frame < 270  ? PlayerPose::IDLE2
                                               : PlayerPose::IDLE1;
    ASSERT_EQ(poses[static_cast<std::size_t>(frame - 1)], expected) << "motionless frame " << frame;
  }
}

TEST(Animation, RunningRightLeansFromTheThirdFrame) {
  Played blob({std::string(20, 'A'), std::string(20, 'A'), std::string(20, 'G')});
  for (int frame = 0; frame < 40; ++frame) blob.step();
  const Input right = holding({SDLK_RIGHT});
  EXPECT_EQ(blob.step(right), PlayerPose::BASE);
  EXPECT_EQ(blob.step(right), PlayerPose::BASE);
  EXPECT_EQ(blob.step(right), PlayerPose::RIGHT);
}

TEST(Animation, JumpRisesUpToTheNineteenthFrame) {
  Played blob({"A", "A", "A", "A", "G"});
  for (int frame = 0; frame < 40; ++frame) blob.step();
  const Input jump = holding({SDLK_w});
  EXPECT_EQ(blob.step(jump), PlayerPose::JUMP);
  for (int frame = 2; frame <= 19; ++frame) ASSERT_EQ(blob.step(), PlayerPose::JUMP) << frame;
  EXPECT_EQ(blob.step(), PlayerPose::FALL);
  EXPECT_EQ(blob.player.y_vel, 0);
}

TEST(Animation, PushingAWallLooksIdle) {
  Played blob({"AG", "AG", "GG"});
  const Input right = holding({SDLK_d});
  for (int frame = 0; frame < 40; ++frame) blob.step(right);
  EXPECT_EQ(blob.step(right), PlayerPose::BASE);
  while (blob.player.afk_counter < 119) blob.step(right);
  EXPECT_EQ(blob.step(right), PlayerPose::IDLE2);
}

TEST(Animation, DrawsTheChosenPictureWholeAtTheShiftedPosition) {
  // Each pose a flat colour of its own, so the window shows which one was drawn.
  int next = 1;
  const PlayerImages images = make_player_images([&](std::string_view) {
    Picture picture = picture::blank(4, 4);
    picture::fill(*picture, Colour{static_cast<Uint8>(next * 10), 0, 0});
    ++next;
    return picture;
  });
  Player player;
  player.x = 10;
  player.y = 3;
  Picture window = picture::blank(20, 10);
  draw_player(*window, player, images, 4);
  const Uint8 fall_red = picture::pixel_at(images.of(PlayerPose::FALL), 0, 0).r;
  EXPECT_EQ(picture::pixel_at(*window, 6, 3).r, fall_red);
  EXPECT_EQ(picture::pixel_at(*window, 9, 6).r, fall_red);
  EXPECT_EQ(picture::pixel_at(*window, 5, 3).a, 0);
  EXPECT_EQ(picture::pixel_at(*window, 10, 3).a, 0);
  EXPECT_NE(fall_red, picture::pixel_at(images.of(PlayerPose::BASE), 0, 0).r);
}

}  // namespace
