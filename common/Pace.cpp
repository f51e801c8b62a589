/*
 * Counts DoEvents calls up to each look at the clock, processing events there once their interval
 * has passed.
 */
#include "common/Pace.h"

namespace tovl {

void Pace::LookAtTheClock(std::uint64_t calls) {
  while (calls > 0) {
    // With 250 of 256 calls counted, 6 more reach the look; a count already at or past it looks at
    // the next call.
    const std::uint64_t callsToClock =
        callsSinceClock_ < callsPerClockLook_ ? callsPerClockLook_ - callsSinceClock_ : 1;
    if (calls < callsToClock) {
      callsSinceClock_ += static_cast<std::uint32_t>(calls);
      return;
    }
    calls -= callsToClock;
    callsSinceClock_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastEvents_ < eventInterval_) continue;
    lastEvents_ = now;
    ++eventCount_;
    ProcessEvents();
  }
}

}  // namespace tovl
