// When tovl watch runs a project again, read on a clock the test moves by hand.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "cli/WatchSchedule.h"

namespace tovl {
namespace {

using std::chrono::seconds;

// What happens to a project, at seconds from the start.
struct Step {
  // What happens at each step: kChange is a change seen in the project's tree, kRun a run that has
  // finished, and kRunEvery makes the project run on a fixed period (600 s in the loop below)
  // instead of being watched.
  enum Kind { kChange, kRun, kRunEvery };
  Kind kind;
  int at;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  std::optional<int> due;  // seconds from the start; nullopt: no run asked for
};

TEST(WatchSchedule, RunsOnceChangesSettleAndNeverTwiceWithinTheLeastInterval) {
  // From the cases, 3 s is the settle time and 30 s the least interval: a change at 14 after a run
  // at 13 comes due at 13 + 30 = 43, not at 14 + 3 = 17.
  const WatchTimes times{seconds(3), seconds(30)};
  const std::vector<Case> cases = {
      {"nothing changed", {}, std::nullopt},
      {"a change settles", {{Step::kChange, 10}}, 13},
      {"each change starts the settling again", {{Step::kChange, 10}, {Step::kChange, 12}}, 15},
      {"a run answers the changes before it",
       {{Step::kChange, 10}, {Step::kRun, 13}},
       std::nullopt},
      {"a change soon after a run waits for the least interval",
       {{Step::kChange, 10}, {Step::kRun, 13}, {Step::kChange, 14}},
       43},
      {"a change long after a run only settles", {{Step::kRun, 0}, {Step::kChange, 40}}, 43},
      {"an unwatched project runs every period", {{Step::kRunEvery, 0}}, 600},
      {"its period counts from its last run", {{Step::kRunEvery, 0}, {Step::kRun, 100}}, 700},
      {"a change seen still runs it after settling",
       {{Step::kRunEvery, 0}, {Step::kRun, 100}, {Step::kChange, 200}},
       203},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WatchSchedule schedule(times);
    // The default time point is the clock's epoch, so each step is placed at plain seconds past it
    // and the due time is compared as a difference.
    const WatchClock::time_point start{};
    for (const Step& step : c.steps) {
      const WatchClock::time_point at = start + seconds(step.at);
      switch (step.kind) {
        case Step::kChange: schedule.Changed(at); break;
        case Step::kRun: schedule.Ran(at); break;
        case Step::kRunEvery: schedule.RunEvery(seconds(600), at); break;
      }
    }
    const std::optional<WatchClock::time_point> due = schedule.Due();
    // Presence is checked before the value, so a missing due time fails without being read.
    ASSERT_EQ(due.has_value(), c.due.has_value());
    if (due) {
      EXPECT_EQ(*due - start, seconds(*c.due));
    }
  }
}

}  // namespace
}  // namespace tovl
