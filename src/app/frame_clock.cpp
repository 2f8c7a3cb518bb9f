#include "app/frame_clock.hpp"

#include <cmath>

// Rounded up, so that frames are never even a tick less than 1/60 s apart.
FrameClock::FrameClock()
    : ticks_per_frame_(static_cast<Uint64>(std::ceil(static_cast<double>(SDL_GetPerformanceFrequency()) / frames_per_second))),
      last_(SDL_GetPerformanceCounter()) {}

void FrameClock::wait() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 due = last_ + ticks_per_frame_;
  // Sleep while more than two milliseconds remain (sleeps can overshoot by about one), then spin.
  for (Uint64 now = SDL_GetPerformanceCounter(); now < due; now = SDL_GetPerformanceCounter()) {
    const Uint64 remaining_ms = (due - now) * 1000 / frequency;
    if (remaining_ms > 2) SDL_Delay(static_cast<Uint32>(remaining_ms - 2));
  }
  last_ = SDL_GetPerformanceCounter();
}
