/*
 * Checks that BasicHost's batched DoEvents(count) leaves the same event count as that many single
 * DoEvents calls. With a zero event interval every clock look processes events, and the test
 * varies the calls between clock looks, 0 and 256 included.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modules/BasicHost.h"
#include "modules/Host.h"

namespace tovl {
namespace {

// Processes events whenever it looks at the clock, and counts how often it did.
class CountingHost : public BasicHost {
 public:
  explicit CountingHost(std::uint32_t callsPerClockLook) {
    eventInterval_ = std::chrono::milliseconds(0);
    callsPerClockLook_ = callsPerClockLook;
  }
  MsgAnswer MsgBox(std::string_view, MsgButtons, MsgIcon, std::string_view) override {
    return MsgAnswer::OK;
  }
};

TEST(Host, DoEventsWithACountDoesWhatThatManyCallsDo) {
  const std::vector<std::uint64_t> batches = {0, 1, 2, 5, 255, 256, 257, 1000, 3, 1};
  for (const std::uint32_t callsPerClockLook : {0u, 1u, 3u, 256u}) {
    CountingHost one(callsPerClockLook), batched(callsPerClockLook);
    for (const std::uint64_t calls : batches) {
      // Both hosts keep their state across batches, so each batch must continue from where the
      // last one stopped.
      for (std::uint64_t i = 0; i < calls; ++i) one.DoEvents();
      batched.DoEvents(calls);
      EXPECT_EQ(batched.EventCount(), one.EventCount()) << callsPerClockLook << " " << calls;
    }
  }
}

}  // namespace
}  // namespace tovl
