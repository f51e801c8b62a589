#pragma once
// The Qt host as the program runs it, except that it processes events at every DoEvents, so
// that a test's timers and clicks reach a caller's loop at once.
#include "windows/QtHost.h"

namespace tovl {

class QuickQtHost : public QtHost {
 public:
  QuickQtHost() {
    eventInterval_ = std::chrono::milliseconds(0);
    callsPerClockLook_ = 1;
  }
};

}  // namespace tovl
