#include <gtest/gtest.h>

#include "windows/ProgramIcon.h"

namespace tovl {
namespace {

// The icon is an SVG inside the program: drawn at every size a window or the desktop asks for.
TEST(ProgramIcon, IsDrawnAtEverySizeAsked) {
  const QIcon icon = ProgramIcon();
  for (const int size : {16, 32, 48, 256}) {
    const QPixmap picture = icon.pixmap(size, size);
    EXPECT_EQ(picture.size(), QSize(size, size)) << size;
  }
}

}  // namespace
}  // namespace tovl
