#include "base/frame_clock.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace {
// A sleep may wake this much late; the rest of the frame is waited out on the counter. A
// sleep on Linux wakes well within this, and every microsecond waited on the counter is CPU
// the game burns for nothing.
constexpr Uint64 spin_microseconds = 200;
}  // namespace

// Rounded up, so that frames are never even a tick less than 1/60 s apart.
FrameClock::FrameClock()
    : ticks_per_frame_(static_cast<Uint64>(std::ceil(static_cast<double>(SDL_GetPerformanceFrequency()) / frames_per_second))),
      last_(SDL_GetPerformanceCounter()) {}

Uint64 FrameClock::wait() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 due = last_ + ticks_per_frame_;
  for (Uint64 now = SDL_GetPerformanceCounter(); now < due; now = SDL_GetPerformanceCounter()) {
    const Uint64 remaining_us = (due - now) * 1'000'000 / frequency;
    if (remaining_us > spin_microseconds)
      std::this_thread::sleep_for(std::chrono::microseconds(remaining_us - spin_microseconds));
  }
  last_ = SDL_GetPerformanceCounter();
  return last_;
}
