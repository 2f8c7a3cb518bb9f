#include "base/frame_clock.hpp"

#include <gtest/gtest.h>

namespace {

// A lower bound only: a busy machine can make frames later, never earlier.
TEST(FrameClock, FramesAreAtLeastASixtiethOfASecondApart) {
  FrameClock clock;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 previous = clock.wait();
  for (int frame = 0; frame < 6; ++frame) {
    const Uint64 now = clock.wait();
    EXPECT_GE((now - previous) * 60, frequency) << frame;
    previous = now;
  }
}

}  // namespace
