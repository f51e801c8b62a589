#pragma once
// When tovl watch runs a project again: once its folders have been still for the settle time,
// and never sooner than the least interval after its last run began. A project whose folders
// cannot all be watched is run again every so often instead. The caller gives every time, so
// the rules hold without a clock of their own.
#include <chrono>
#include <optional>

namespace tovl {

using WatchClock = std::chrono::steady_clock;

struct WatchTimes {
  WatchClock::duration settle = std::chrono::seconds(3);
  WatchClock::duration leastInterval = std::chrono::seconds(30);
};

class WatchSchedule {
 public:
  explicit WatchSchedule(WatchTimes times) : times_(times) {}

  // A change in the project's folders, seen at `now`.
  void Changed(WatchClock::time_point now) { lastChange_ = now; }
  // From `now` on, the project is run every `period` whether or not a change was seen.
  void RunEvery(WatchClock::duration period, WatchClock::time_point now);
  // When the next run is due; nullopt while nothing asks for one.
  std::optional<WatchClock::time_point> Due() const;
  // A run began at `now`: the changes seen until then are answered.
  void Ran(WatchClock::time_point now);

 private:
  WatchTimes times_;
  std::optional<WatchClock::time_point> lastChange_;
  std::optional<WatchClock::time_point> lastRun_;
  std::optional<WatchClock::duration> period_;
  WatchClock::time_point periodFrom_{};
};

}  // namespace tovl
