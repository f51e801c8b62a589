#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "TempFolder.h"
#include "common/WriteWholeFile.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

// The new file takes the old one's place as writing it in place would have left it: with its
// permissions, and not at all when it may not be written.
TEST(WriteWholeFile, TheReplacedFileKeepsItsPermissions) {
  TempFolder folder;
  const std::string path = folder.Write("private.usrs", "earlier");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteWholeFile(path, "later").Ok());
  EXPECT_EQ(ReadBytes(path), "later");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(WriteWholeFile, AFileThatMayNotBeWrittenIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root from writing";
  TempFolder folder;
  const std::string path = folder.Write("kept.usrs", "earlier");
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_EQ(WriteWholeFile(path, "later").Code(), EACCES);
  EXPECT_EQ(ReadBytes(path), "earlier");
  EXPECT_FALSE(fs::exists(path + ".part1"));
}

}  // namespace
}  // namespace tovl
