/*
 * Checks FileExists and DeleteFile on paths made in a temporary folder: plain files, folders,
 * symbolic links to each, dangling links, pipes and a kernel settings file. DeleteFile takes a
 * wait callback, and the fixture passes one that only records each duration in waits. The tests
 * can then assert how many pauses a delete made and how long each was, without sleeping.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "common/FileProc.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class FileProc : public TempFolderTest {
 protected:
  // A wait that records instead of sleeping.
  DeleteRetryWait RecordWaits() {
    // The lambda captures this, so it must not be called after the fixture is gone; each call
    // appends one duration to waits.
    return [this](milliseconds duration) { waits.push_back(duration); };
  }
  std::vector<milliseconds> waits;
};

TEST_F(FileProc, FileExistsOnlyForThingsThatAreNotFolders) {
  const std::string file = MakeFile("a.txt");
  const std::string folder = MakeFolder("sub");
  fs::create_symlink(file, PathOf("link-to-file"));
  fs::create_symlink(folder, PathOf("link-to-folder"));
  fs::create_symlink(PathOf("gone"), PathOf("dangling"));
  struct Case {
    std::string path;
    bool exists;
  };
  const Case cases[] = {
      {file, true},
      {PathOf("link-to-file"), true},
      {folder, false},
      {folder + "/", false},
      {PathOf("link-to-folder"), false},
      {PathOf("dangling"), false},
      {PathOf("missing.txt"), false},
      {file + "/below-a-file", false},
      {"", false},
  };
  // Only a path that resolves to something other than a folder counts. A link to a file does,
  // while a link to a folder, a dangling link, a path under a file and the empty string do not.
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

TEST_F(FileProc, DeletesAReadOnlyHiddenFileAtTheFirstAttempt) {
  const std::string path = MakeFile(".hidden");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(DeleteFile(path, RecordWaits()));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(waits.empty());
}

TEST_F(FileProc, AMissingFileCountsAsDeletedAtOnce) {
  EXPECT_TRUE(DeleteFile(PathOf("missing.txt"), RecordWaits()));
  // The empty path, like a missing one, is reported as deleted with no wait.
  EXPECT_TRUE(DeleteFile("", RecordWaits()));
  EXPECT_TRUE(waits.empty());
}

// The link goes; what it points to stays, with its permissions as they were.
TEST_F(FileProc, DeletingALinkLeavesItsTargetAsItWas) {
  const std::string readOnly = MakeFile("target.txt");
  fs::permissions(readOnly, fs::perms::owner_read);
  const std::string pipe = temp_.MakePipe("pipe");
  fs::permissions(pipe, fs::perms::owner_read);
  const std::string folder = MakeFolder("folder");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  for (const std::string& target : {readOnly, pipe, folder, PathOf("gone")}) {
    SCOPED_TRACE(target);
    // Every round reuses one link name, so each DeleteFile must really remove the link, or the
    // next create_symlink would fail.
    const std::string link = PathOf("link");
    fs::create_symlink(target, link);
    const fs::file_status before = fs::symlink_status(target);
    EXPECT_TRUE(DeleteFile(link, RecordWaits()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    const fs::file_status after = fs::symlink_status(target);
    EXPECT_EQ(after.type(), before.type());
    EXPECT_EQ(after.permissions(), before.permissions());
  }
  EXPECT_TRUE(waits.empty());
}

// A kernel settings file: nobody, not even root, may change its permissions or remove it.
TEST_F(FileProc, AFileThatStaysGivesFalseAfterFourAttemptsAndThreeWaits) {
  const std::string stubborn = "/proc/sys/kernel/ostype";
  if (!FileExists(stubborn)) GTEST_SKIP() << stubborn << " is not available here";
  EXPECT_FALSE(DeleteFile(stubborn, RecordWaits()));
  // Four attempts with a pause between each pair give exactly three recorded waits, each 500 ms.
  EXPECT_EQ(waits, std::vector<milliseconds>(3, milliseconds(500)));
  EXPECT_TRUE(FileExists(stubborn));
}

}  // namespace
}  // namespace tovl
