#include <gtest/gtest.h>

#include <cstdint>

#include "common/Status.h"

namespace tovl {
namespace {

enum class FirstReaderFailure : std::int32_t { kGone = -7, kOther = -8 };
enum class SecondReaderFailure : std::int32_t { kShort = -7 };

// Two readers whose codes share a number: a failure is only ever the one of its own reader.
TEST(Status, IsTellsACodeOnlyByItsOwnEnum) {
  const Status first(FirstReaderFailure::kGone, "gone");
  const Status second(SecondReaderFailure::kShort, "");
  const Status plain(-7, "a plain number");
  EXPECT_TRUE(first.Is(FirstReaderFailure::kGone));
  EXPECT_FALSE(first.Is(FirstReaderFailure::kOther));
  EXPECT_FALSE(first.Is(SecondReaderFailure::kShort));
  EXPECT_TRUE(second.Is(SecondReaderFailure::kShort));
  EXPECT_FALSE(second.Is(FirstReaderFailure::kGone));
  EXPECT_FALSE(plain.Is(FirstReaderFailure::kGone));
  EXPECT_FALSE(Status().Is(FirstReaderFailure::kGone));
  EXPECT_EQ(first.Code(), -7);
  EXPECT_EQ(first.Text(), "gone");
  EXPECT_FALSE(first.Ok());
}

}  // namespace
}  // namespace tovl
