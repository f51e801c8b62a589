#include "common/Host.h"

#include <cstdio>
#include <cstdlib>

namespace tovl {
namespace {

Host* currentHost = nullptr;

}  // namespace

void Host::DoEvents(std::uint64_t calls) {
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
    if (now - lastEvents_ < eventInterval_) continue;
    lastEvents_ = now;
    ++eventCount_;
    ProcessEvents();
  }
}

Host& CurrentHost() {
  if (currentHost == nullptr) {
    std::fputs("tovl: no host set\n", stderr);
    std::abort();
  }
  return *currentHost;
}

void SetCurrentHost(Host* host) { currentHost = host; }

MsgAnswer MsgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
  return CurrentHost().MsgBox(text, buttons, icon, title);
}

void DoEvents() { CurrentHost().DoEvents(); }

}  // namespace tovl
