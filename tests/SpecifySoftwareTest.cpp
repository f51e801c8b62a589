/*
 * Checks that VersionText keeps a version's major and minor parts, drops the rest, appends a 6,
 * and defaults to TOVL_VERSION.
 */
#include <gtest/gtest.h>

#include "common/SpecifySoftware.h"

namespace tovl {
namespace {

TEST(SpecifySoftware, VersionTextIsMajorDotMinorAndSix) {
  EXPECT_EQ(VersionText("1.0.0"), "1.06");
  EXPECT_EQ(VersionText("9.3.2"), "9.36");
  EXPECT_EQ(VersionText("12.10.0"), "12.106");
  EXPECT_EQ(VersionText(), VersionText(TOVL_VERSION));
}

}  // namespace
}  // namespace tovl
