/*
 * Tests the disk queries against real files made in a temporary folder: files of one folder, files
 * of a whole tree up to a limit, real subfolders, emptiness, the first fixed drive, drive type and
 * free space. Failures come back as a Status holding the errno code and its text, or as
 * errorNumber in a TreeCount. The host is passed to the counting calls so the tests can check that
 * no message box is raised.
 */
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/DiskProc.h"
#include "tests/ScopedEnv.h"
#include "tests/ScriptedHost.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

class DiskProc : public TempFolderTest {
 protected:
  // docs/ holds files of 1, 10 and 100 bytes, a link to a 1000-byte file elsewhere, a link to
  // a folder and a subfolder with a file of its own.
  std::string MakeDocs() {
    // Directly in docs: a.txt, b, .c and link.txt count as four files of 1 + 10 + 100 + 1000 =
    // 1111 bytes. A dot file counts, and a link counts with its target's size. sub/d.txt belongs
    // to the subfolder.
    MakeFile("docs/a.txt", std::string(1, 'a'));
    MakeFile("docs/b", std::string(10, 'b'));
    MakeFile("docs/.c", std::string(100, 'c'));
    MakeFile("docs/sub/d.txt", std::string(7, 'd'));
    MakeFile("elsewhere/big.txt", std::string(1000, 'e'));
    fs::create_symlink(PathOf("elsewhere/big.txt"), PathOf("docs/link.txt"));
    // A link to a folder, so CountSubfolders counts only sub (plus the empty folder added later)
    // and the tree count does not enter it.
    fs::create_directory_symlink(PathOf("elsewhere"), PathOf("docs/folder-link"));
    return PathOf("docs");
  }

  ScriptedHost host;
};

TEST_F(DiskProc, CountFilesCountsTheFolderOwnFilesAndSumsSizesOnlyWhenAsked) {
  const std::string docs = MakeDocs();
  struct Case {
    const char* what;
    bool stopAtFirst;
    double sizeIn;
    std::int32_t count;
    double sizeOut;
  };
  // A size of -1 asks for the sum. Any other value is left as it was, as 0 and 55 show.
  // stopAtFirst stops after one file.
  const Case cases[] = {
      {"sizes summed", false, -1, 4, 1111},
      {"sizes not summed", false, 0, 4, 0},
      {"sizes not summed, total kept", false, 55, 4, 55},
      {"first file only", true, 0, 1, 0},
  };
  for (const Case& c : cases) {
    double size = c.sizeIn;
    // Count starts at -1 so each case shows CountFiles wrote it.
    std::int32_t count = -1;
    const Status counted = CountFiles(docs, c.stopAtFirst, count, size, host);
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_EQ(size, c.sizeOut) << c.what;
    EXPECT_TRUE(counted.Ok()) << c.what;
    EXPECT_EQ(counted.Text(), "") << c.what;
  }
}

TEST_F(DiskProc, CountFilesOnAMissingFolderDescribesTheErrorWithoutABox) {
  double size = -1;
  std::int32_t count = -1;
  const Status counted = CountFiles(PathOf("missing"), false, count, size, host);
  // On failure the count is set to 0, and the error is only described in the Status, never shown
  // in a box.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(counted.Code(), ENOENT);
  EXPECT_EQ(counted.Text(), "No such file or directory");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(DiskProc, CountFilesInADeniedFolderIsZeroWithAccessDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  const std::string locked = MakeFolder("locked");
  MakeFile("locked/a.txt");
  fs::permissions(locked, fs::perms::none);
  double size = -1;
  std::int32_t count = -1;
  EXPECT_EQ(CountFiles(locked, false, count, size, host).Code(), EACCES);
  EXPECT_EQ(count, 0);
}

TEST_F(DiskProc, CountSubfoldersCountsRealFoldersOnly) {
  const std::string docs = MakeDocs();
  MakeFolder("docs/empty");
  std::int32_t count = 0;
  EXPECT_TRUE(CountSubfolders(docs, count).Ok());
  EXPECT_EQ(count, 2);
  // The same count variable, holding 2, is reset to 0 by the failing call.
  const Status missing = CountSubfolders(PathOf("missing"), count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(missing.Text(), "No such file or directory");
  EXPECT_EQ(missing.Code(), ENOENT);
}

TEST_F(DiskProc, IsFolderEmptyOnlyWithoutFilesAndSubfolders) {
  MakeFolder("empty");
  MakeFolder("only-a-subfolder/empty");
  MakeFile("only-a-file/a.txt");
  struct Case {
    const char* folder;
    bool empty;
  };
  const Case cases[] = {
      {"empty", true},
      {"only-a-subfolder", false},
      {"only-a-file", false},
      {"missing", true},
  };
  for (const Case& c : cases) {
    // denied starts true, so each case shows the call clears it.
    bool denied = true;
    EXPECT_EQ(IsFolderEmpty(PathOf(c.folder), denied), c.empty) << c.folder;
    EXPECT_FALSE(denied) << c.folder;
  }
}

TEST_F(DiskProc, CountFilesInTreeStopsAtTheLimit) {
  // 250 files of 2 bytes spread over 5 × 3 nested folders (n % 5, then n % 3).
  for (int n = 0; n < 250; ++n) {
    MakeFile(
        "tree/" + std::to_string(n % 5) + "/" + std::to_string(n % 3) + "/f" + std::to_string(n),
        "12");
  }
  struct Case {
    std::int32_t limit;
    std::int32_t count;
    std::int32_t limitAfter;
  };
  // Limit 200 stops at 200, and reaching the limit exactly (250) also sets kOverLimit. Limit 0
  // counts all 250 and leaves 0. Limit 251 is never reached and stays 251.
  const Case cases[] = {
      {200, 200, kOverLimit}, {250, 250, kOverLimit}, {0, 250, 0}, {251, 250, 251}};
  for (const Case& c : cases) {
    const TreeCount tally = CountFilesInTree(PathOf("tree"), c.limit, true, host);
    EXPECT_EQ(tally.count, c.count) << c.limit;
    EXPECT_EQ(tally.limit, c.limitAfter) << c.limit;
    EXPECT_EQ(tally.sizeTotal, 2.0 * c.count) << c.limit;
    EXPECT_EQ(tally.errorNumber, 0) << c.limit;
    EXPECT_FALSE(tally.blnPermissionDenied) << c.limit;
  }
}

TEST_F(DiskProc, CountFilesInTreeDoesNotFollowLinksToFolders) {
  const std::string docs = MakeDocs();
  // A link from docs/sub back to docs would loop if followed. The count of 5 is the four direct
  // files plus sub/d.txt, and sizes are not summed, so the total is 0.
  fs::create_directory_symlink(docs, PathOf("docs/sub/loop"));
  const TreeCount tally = CountFilesInTree(docs + "/", 0, false, host);
  EXPECT_EQ(tally.count, 5);
  EXPECT_EQ(tally.sizeTotal, 0);
  EXPECT_EQ(tally.errorNumber, 0);
}

TEST_F(DiskProc, CountFilesInTreeStopsAtAnErrorNumber) {
  const TreeCount tally = CountFilesInTree(PathOf("missing"), 200, true, host);
  EXPECT_EQ(tally.errorNumber, ENOENT);
  EXPECT_EQ(tally.count, 0);
}

TEST_F(DiskProc, CountFilesInTreeSkipsADeniedFolderAndCountsTheRest) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  MakeFile("tree/a/1");
  MakeFile("tree/b/locked/2");
  MakeFile("tree/c/3");
  fs::permissions(PathOf("tree/b/locked"), fs::perms::none);
  // Files 1 and 3 are counted and the locked folder is skipped. The denial sets the flag but
  // leaves errorNumber at 0.
  const TreeCount tally = CountFilesInTree(PathOf("tree"), 200, false, host);
  EXPECT_EQ(tally.count, 2);
  EXPECT_TRUE(tally.blnPermissionDenied);
  EXPECT_EQ(tally.errorNumber, 0);
}

TEST_F(DiskProc, TheFirstFixedDriveIsTheTemporaryFolder) {
  // TMPDIR is given with a trailing slash. The result is expected without it.
  const ScopedEnv tmpdir("TMPDIR", folder_ + "/");
  EXPECT_EQ(FirstFixedDrive(), folder_);
}

TEST_F(DiskProc, GetDriveTypeTellsMemoryFileSystemsAndErrors) {
  std::int32_t type = 0;
  EXPECT_EQ(GetDriveType(PathOf("missing"), type).Code(), ENOENT);
  // A failure sets the type to -1.
  EXPECT_EQ(type, -1);
  if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm here";
  EXPECT_TRUE(GetDriveType("/dev/shm", type).Ok());
  EXPECT_EQ(type, kDriveRamDisk);
}

TEST_F(DiskProc, GetFreeDiskSpaceGivesTheFullSizes) {
  struct statvfs info {};
  // The expected sizes come from statvfs. Total must match f_blocks × f_frsize exactly, while free
  // may drift by up to 1e9 bytes.
  ASSERT_EQ(statvfs(folder_.c_str(), &info), 0);
  double freeBytes = -1;
  double totalBytes = -1;
  EXPECT_TRUE(GetFreeDiskSpace(folder_, freeBytes, totalBytes).Ok());
  EXPECT_EQ(totalBytes, static_cast<double>(info.f_blocks) * info.f_frsize);
  // Other processes may write meanwhile.
  EXPECT_NEAR(freeBytes, static_cast<double>(info.f_bavail) * info.f_frsize, 1e9);
  EXPECT_LE(freeBytes, totalBytes);
}

TEST_F(DiskProc, GetFreeDiskSpaceFailsForPathsThatCannotBeAsked) {
  // An empty path, a relative path, a //server/share path and a missing folder must each fail and
  // leave both outputs at -7.
  for (const std::string& path : {std::string(), std::string("relative/folder"),
                                  std::string("//server/share"), PathOf("missing")}) {
    double freeBytes = -7;
    double totalBytes = -7;
    EXPECT_FALSE(GetFreeDiskSpace(path, freeBytes, totalBytes).Ok()) << path;
    EXPECT_EQ(freeBytes, -7) << path;
    EXPECT_EQ(totalBytes, -7) << path;
  }
}

}  // namespace
}  // namespace tovl
