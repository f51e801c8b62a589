#pragma once
// The pace of a long piece of work: the module that starts it hands it a Pace, and the work
// calls DoEvents between its small steps so that the window stays responsive (repaints, takes a
// click on Stop). Cheap enough to call once per word: the clock is looked at only every few
// hundred calls, and events are processed at most once per interval. Work with no window to keep
// alive (the command line's, a benchmark's, another thread's) is handed a NoPace.
#include <chrono>
#include <cstdint>

namespace tovl {

class Pace {
 public:
  virtual ~Pace() = default;

  void DoEvents() { DoEvents(1); }
  // Does what that many calls of DoEvents one after another do, for a loop that counts its
  // steps and lets them through at once.
  void DoEvents(std::uint64_t calls) {
    if (callsSinceClock_ + calls < callsPerClockLook_) {
      callsSinceClock_ += static_cast<std::uint32_t>(calls);
      return;
    }
    LookAtTheClock(calls);
  }
  // After a wait for another thread: the clock is looked at now, and events are processed if
  // their interval has passed, however few calls came since the last look.
  void DoEventsIfDue() {
    LookAtTheClock(callsSinceClock_ < callsPerClockLook_ ? callsPerClockLook_ - callsSinceClock_
                                                         : 1);
  }
  // An operation starts at a person's click, just after the events were processed: the next
  // processing falls due an interval from now, so an operation quicker than that runs through.
  void RestartEventClock() { lastEvents_ = std::chrono::steady_clock::now(); }
  // How many times events were processed: what the person can change (a stop request) can only
  // have changed when this has grown, so a loop may keep its own copies until then.
  std::uint64_t EventCount() const { return eventCount_; }

 protected:
  virtual void ProcessEvents() = 0;
  std::chrono::milliseconds eventInterval_{40};
  std::uint32_t callsPerClockLook_ = 256;

 private:
  // DoEvents(calls) once the calls reach the next look at the clock.
  void LookAtTheClock(std::uint64_t calls);

  std::uint32_t callsSinceClock_ = 0;
  std::uint64_t eventCount_ = 0;
  std::chrono::steady_clock::time_point lastEvents_{};
};

// The pace of work that has no events to let through.
class NoPace final : public Pace {
 protected:
  void ProcessEvents() override {}
};

}  // namespace tovl
