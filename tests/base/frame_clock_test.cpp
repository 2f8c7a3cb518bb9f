#include "base/frame_clock.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A lower bound only: a busy machine can make frames later, never earlier.
TEST(FrameClock, FramesAreAtLeastASixtiethOfASecondApart) {
  FrameClock clock;
  FrameClock::Clock::time_point previous = clock.wait();
  for (int frame = 0; frame < 6; ++frame) {
    const FrameClock::Clock::time_point now = clock.wait();
    EXPECT_GE(now - previous, FrameClock::frame_period) << frame;
    previous = now;
  }
}

// After a late frame the next one still gets its whole sixtieth: no catch-up.
TEST(FrameClock, ALateFrameIsNotMadeUpFor) {
  FrameClock clock;
  const FrameClock::Clock::time_point start = clock.wait();
  std::this_thread::sleep_for(FrameClock::frame_period * 2);
  const FrameClock::Clock::time_point late = clock.wait();
  const FrameClock::Clock::time_point next = clock.wait();
  EXPECT_GE(late - start, FrameClock::frame_period * 2);
  EXPECT_GE(next - late, FrameClock::frame_period);
}

}  // namespace
