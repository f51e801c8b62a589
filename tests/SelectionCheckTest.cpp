/*
 * Tests the folder-selection helpers. They count the files at a folder's top level and see whether
 * it has subfolders, filter line lists of relative paths down to entries that still exist, and
 * build count texts. The count texts come from the program's text file, which is loaded before
 * they are asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "common/Language.h"
#include "index/SelectionCheck.h"

namespace tovl {
namespace {

TEST(SelectionCheckTest, CountsTheTopFoldersFilesAndSeesItsSubfolders) {
  TempFolder folder;
  EXPECT_EQ(ReadTopFolderContents(folder.Path()).files, 0);
  EXPECT_FALSE(ReadTopFolderContents(folder.Path()).hasSubfolders);
  folder.Write("a.txt", "a");
  folder.Write("b.txt", "b");
  // The link points to a folder, yet it is counted neither as a file nor as a subfolder.
  std::filesystem::create_directory_symlink("/tmp", folder.Path() + "link");
  EXPECT_EQ(ReadTopFolderContents(folder.Path()).files, 2);
  EXPECT_FALSE(ReadTopFolderContents(folder.Path()).hasSubfolders) << "a link is no subfolder";
  folder.MakeFolder("sub");
  EXPECT_TRUE(ReadTopFolderContents(folder.Path()).hasSubfolders);
}

TEST(SelectionCheckTest, KeepsOnlyTheEntriesThatExistAndSaysWhetherAnyWent) {
  TempFolder folder;
  folder.Write("sub/a.txt", "a");
  // Starts true so the test sees the call set it to false.
  bool changed = true;
  EXPECT_EQ(KeepExistingFolders(folder.Path(), "sub\r\n", changed), "sub\r\n");
  EXPECT_FALSE(changed);
  // A missing entry and a file are dropped, and blanks around a kept name are trimmed. Once
  // anything is dropped, the result has no trailing line break.
  EXPECT_EQ(KeepExistingFolders(folder.Path(), "gone\r\n sub \r\nsub/a.txt", changed), "sub");
  EXPECT_TRUE(changed);
  EXPECT_EQ(KeepExistingFiles(folder.Path(), "sub\r\nsub/a.txt\r\nsub/b.txt", changed),
            "sub/a.txt");
  EXPECT_TRUE(changed);
}

TEST(SelectionCheckTest, TextsThatCountTheSelection) {
  ASSERT_GT(LoadProgramTextFile(TOVL_SOURCE_DIR "/common/tovl.dat"), 0);
  EXPECT_EQ(ExcludeTopFilesCaption(1), "Exclude the single file in the top folder.");
  EXPECT_EQ(ExcludeTopFilesCaption(12), "Exclude the 12 files in the top folder.");
  EXPECT_EQ(IncludedFoldersCountText(1), "One subfolder is included.");
  EXPECT_EQ(IncludedFoldersCountText(3), "Three subfolders are included.");
  EXPECT_EQ(ExcludedFilesCountText(0), "No files are excluded.");
  EXPECT_EQ(ExcludedFilesCountText(1), "One file is excluded.");
  EXPECT_EQ(ExcludedFilesCountText(42), "42 files are excluded.");
  // Empty lines go and blanks are trimmed. Sorting is by byte, so the capital C comes before a.
  EXPECT_EQ(SortedLines("b\r\n\r\n a \r\nC"), "C\r\na\r\nb");
}

}  // namespace
}  // namespace tovl
