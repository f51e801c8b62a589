#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "common/ProgramTextNumbers.h"
#include "common/UserManual.h"

namespace tovl {
namespace {

TEST(UserManual, AFileAddressEscapesWhatAnAddressCannotHold) {
  EXPECT_EQ(FileAddress("/usr/share/tovl/manual/index.html"),
            "file:///usr/share/tovl/manual/index.html");
  // A blank becomes %20, "%" becomes %25, the two bytes C3 A9 become %C3%A9, "#" becomes %23 and
  // "?" becomes %3F, while "/" stays as it is.
  EXPECT_EQ(FileAddress("/home/ann/my tools/100%/caf\xC3\xA9#1?.html"),
            "file:///home/ann/my%20tools/100%25/caf%C3%A9%231%3F.html");
}

class UserManualPages : public ::testing::Test {
 protected:
  // The program texts are loaded from the build folder. TearDown clears the manual folder so later
  // tests see the default.
  void SetUp() override { ASSERT_GE(LoadProgramTextFile(TOVL_BINARY_DIR "/tovl.dat"), 1); }
  void TearDown() override { SetUserManualFolder({}); }
  TempFolder folder;
};

TEST_F(UserManualPages, APageFoundOpensFromItsFileElseTheOnlineAddress) {
  folder.Write("manual/index.html", "<html></html>");
  SetUserManualFolder(folder.Path() + "manual/");
  EXPECT_EQ(UserManualAddress(kManualStartPage, text::kLauncherManual),
            "file://" + folder.Path() + "manual/index.html");
  // The search page was never written, so its address falls back to the online one.
  EXPECT_EQ(UserManualAddress(kManualSearchModulePage, text::kSearchManual),
            GetProgramText(text::kSearchManual));
  EXPECT_TRUE(IsLocalAddress(UserManualAddress(kManualStartPage, text::kLauncherManual)));
  EXPECT_FALSE(IsLocalAddress(GetProgramText(text::kSearchManual)));
}

// The build puts the manual beside the program, as the package puts it among the data files.
TEST_F(UserManualPages, TheBuildsManualIsBesideTheProgram) {
  for (const std::string_view page :
       {kManualStartPage, kManualIndexModulePage, kManualSearchModulePage}) {
    EXPECT_EQ(UserManualAddress(page, text::kLauncherManual),
              FileAddress(ProgramFolder() + "manual/" + std::string(page)));
  }
}

}  // namespace
}  // namespace tovl
