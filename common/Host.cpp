/*
 * Holds the process's host pointer and the slow path of DoEvents, which counts calls toward each
 * look at the clock and processes events only once the interval since the last processing has
 * passed.
 */
#include "common/Host.h"

#include <cstdio>
#include <cstdlib>

namespace tovl {
namespace host_detail {

Host* currentHost = nullptr;

void NoHost() {
  std::fputs("tovl: no host set\n", stderr);
  std::abort();
}

}  // namespace host_detail

void Host::LookAtTheClock(std::uint64_t calls) {
  while (calls > 0) {
    const std::uint64_t callsToClock =
        callsSinceClock_ < callsPerClockLook_ ? callsPerClockLook_ - callsSinceClock_ : 1;
    if (calls < callsToClock) {
      callsSinceClock_ += static_cast<std::uint32_t>(calls);
      return;
    }
    calls -= callsToClock;
    callsSinceClock_ = 0;
    const auto now = std::chrono::steady_clock::now();
    // A look inside the interval only restarts the count; the loop goes on with the calls left.
    if (now - lastEvents_ < eventInterval_) continue;
    lastEvents_ = now;
    ++eventCount_;
    ProcessEvents();
  }
}

void SetCurrentHost(Host* host) { host_detail::currentHost = host; }

MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
  return CurrentHost().MsgBox(text, buttons, icon, title);
}

}  // namespace tovl
