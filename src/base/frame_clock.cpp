// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/frame_clock.hpp"

#include <cerrno>
#include <ctime>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// Sleeps until the moment on the steady clock. On Linux that clock is CLOCK_MONOTONIC, and an
// absolute sleep on it wakes at the deadline however long the call took to start, with no
// time spent spinning on the counter.
void sleep_until(FrameClock::Clock::time_point deadline) {
#ifdef __linux__
  const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
  timespec when{};
  when.tv_sec = static_cast<std::time_t>(since_epoch / 1'000'000'000);
  when.tv_nsec = static_cast<long>(since_epoch % 1'000'000'000);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
  }
#else
  std::this_thread::sleep_until(deadline);
#endif
}

}  // namespace

FrameClock::FrameClock() : last_(Clock::now()) {
#ifdef __linux__
  // Linux lets a sleeping thread wake up to 50 µs after its deadline, to wake several at once;
  // every frame would come that much later, and by a different amount each time.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

FrameClock::Clock::time_point FrameClock::wait() {
  const Clock::time_point due = last_ + frame_period;
  if (Clock::now() < due) sleep_until(due);
  // Counted from now, not from the deadline: a late frame does not shorten the next one.
  last_ = Clock::now();
  return last_;
}
