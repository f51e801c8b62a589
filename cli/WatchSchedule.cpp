/*
 * Tracks a project's last change, last run and optional period, and derives from them when the
 * next run is due.
 */
#include "cli/WatchSchedule.h"

#include <algorithm>

namespace tovl {

void WatchSchedule::RunEvery(WatchClock::duration period, WatchClock::time_point now) {
  period_ = period;
  periodFrom_ = now;
}

std::optional<WatchClock::time_point> WatchSchedule::Due() const {
  std::optional<WatchClock::time_point> due;
  if (lastChange_) due = *lastChange_ + times_.settle;
  if (period_) {
    const WatchClock::time_point periodic =
        std::max(periodFrom_, lastRun_.value_or(periodFrom_)) + *period_;
    due = due ? std::min(*due, periodic) : periodic;
  }
  // The least interval is applied last: a change at 10 s with a settle of 3 s is due at 13 s, but
  // at 30 s when a run began at 0 s with a least interval of 30 s.
  if (due && lastRun_) due = std::max(*due, *lastRun_ + times_.leastInterval);
  return due;
}

void WatchSchedule::Ran(WatchClock::time_point now) {
  lastChange_.reset();
  lastRun_ = now;
}

}  // namespace tovl
