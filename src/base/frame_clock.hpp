#pragma once
#include <SDL.h>

// Holds a loop to at most 60 frames a second. A late frame is not made up for: every motion in
// the game is counted per frame, so a slow frame slows the game rather than skipping it.
class FrameClock {
 public:
  static constexpr double frames_per_second = 60.0;

  FrameClock();
  // Waits until at least 1/60 s has passed since the previous wait returned; gives the
  // performance-counter moment at which it returns, the start of the next frame.
  Uint64 wait();

 private:
  Uint64 ticks_per_frame_;
  Uint64 last_;
};
