#include <gtest/gtest.h>

#include "platformer/camera.hpp"

using namespace platformer;

namespace {

constexpr int screen = 1600;

std::vector<std::int64_t> camera_path(std::int64_t camx, std::int64_t player_x, int grid_width, int frames) {
  std::vector<std::int64_t> path;
  for (int frame = 0; frame < frames; ++frame) {
    camx = follow_camera(camx, player_x, 128, grid_width, screen);
    path.push_back(camx);
  }
  return path;
}

TEST(Camera, CatchesUpHalfTheWayEachFrameAfterARestart) {
  EXPECT_EQ(camera_path(4616, 0, 100, 5), (std::vector<std::int64_t>{2116, 866, 241, 0, 0}));
}

TEST(Camera, AimsThreeCellsLeftOfTheBlob) {
  std::int64_t camx = 0;
  for (int frame = 0; frame < 60; ++frame) camx = follow_camera(camx, 5000, 128, 100, screen);
  EXPECT_EQ(camx, 5000 - 384 - 1) << "halving toward the aim truncates, so it settles a pixel short";
}

TEST(Camera, NarrowLevelsHugTheRightEdge) {
  EXPECT_EQ(camera_path(0, 0, 10, 3), (std::vector<std::int64_t>{-320, -320, -320}));
  EXPECT_EQ(camera_path(500, 900, 12, 3), (std::vector<std::int64_t>{-64, -64, -64}));
  for (std::int64_t x : {0, 200, 1000, 1500}) {
    const std::int64_t camx = camera_path(0, x, 13, 30).back();
    EXPECT_GE(camx, 0);
    EXPECT_LE(camx, 64);
  }
}

TEST(Camera, NeverPassesTheWorldsRightEdge) {
  EXPECT_EQ(camera_path(0, 12800, 100, 100).back(), 11200);
  EXPECT_EQ(camera_path(11200, std::numeric_limits<std::int64_t>::max(), 100, 3).back(), 11200);
  EXPECT_EQ(camera_path(0, std::numeric_limits<std::int64_t>::min(), 100, 3).back(), 0);
}

}  // namespace
