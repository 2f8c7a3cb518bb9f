#pragma once
#include <chrono>

// Holds a loop to at most 60 frames a second. A late frame is not made up for: every motion in
// the game is counted per frame, so a slow frame slows the game rather than skipping it.
class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  // Rounded up, so that frames are never even a nanosecond less than 1/60 s apart.
  static constexpr std::chrono::nanoseconds frame_period{16'666'667};

  FrameClock();
  // Sleeps until 1/60 s after the previous wait returned (at once when that moment has
  // passed); gives the moment at which it returns, the start of the next frame.
  Clock::time_point wait();

 private:
  Clock::time_point last_;
};
