#include "common/Host.h"

#include <cstdio>
#include <cstdlib>

namespace tovl {
namespace {

Host* currentHost = nullptr;

}  // namespace

void Host::DoEvents() {
  if (++callsSinceClock_ < callsPerClockLook_) return;
  callsSinceClock_ = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastEvents_ < eventInterval_) return;
  lastEvents_ = now;
  ++eventCount_;
  ProcessEvents();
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
