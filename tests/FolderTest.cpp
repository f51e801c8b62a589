/*
 * Tests path helpers: adding and stripping a trailing '/', whether a path lies inside a folder,
 * whether a folder exists, deleting a folder tree, finding the per-user data file path and making
 * a numbered temporary folder. Fixture tests build their files under a fresh folder through
 * TempFolderTest. ScopedEnv sets an environment variable for its scope, or unsets it when given
 * nullopt, so HOME, XDG_DATA_HOME and TMPDIR can be steered case by case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "common/Folder.h"
#include "tests/ScopedEnv.h"
#include "tests/TempFolder.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

using Folder = TempFolderTest;

TEST(FolderNames, TrailingSlashesAreAddedAndStripped) {
  struct Case {
    std::string path;
    std::string added;
    std::string stripped;
  };
  const Case cases[] = {
      {"", "", ""},
      {"/", "/", "/"},
      {"///", "/", "/"},
      {"/docs", "/docs/", "/docs"},
      {"/docs/", "/docs/", "/docs"},
      {"/docs///", "/docs/", "/docs"},
      {"docs", "docs/", "docs"},
  };
  // Adding collapses any run of trailing slashes to one. Stripping removes them all but keeps a
  // lone root '/', and the empty path stays empty either way.
  for (const Case& c : cases) {
    std::string added = c.path;
    AddTrailingBackslash(added);
    EXPECT_EQ(added, c.added) << c.path;
    std::string stripped = c.path;
    StripTrailingBackslash(stripped);
    EXPECT_EQ(stripped, c.stripped) << c.path;
  }
}

TEST(FolderNames, IsInFolderComparesWholeFolderNamesExactly) {
  struct Case {
    const char* path;
    const char* folder;
    bool strict;
    bool inside;
  };
  const Case cases[] = {
      {"/docs/a.txt", "/docs", true, true},    {"/docs/sub/", "/docs/", true, true},
      {"/docs", "/docs/", true, false},        {"/docs/", "/docs", false, true},
      {"/docs2/a.txt", "/docs", false, false}, {"/Docs/a.txt", "/docs", false, false},
      {"/doc", "/docs", false, false},
  };
  // The folder must match whole path components, case-sensitively, so '/docs2' and '/Docs' are
  // outside '/docs'. Strict excludes the folder itself, while non-strict accepts '/docs/' in
  // '/docs'.
  for (const Case& c : cases) {
    EXPECT_EQ(IsInFolder(c.path, c.folder, c.strict), c.inside)
        << c.path << " in " << c.folder << (c.strict ? " (strict)" : "");
  }
}

TEST_F(Folder, FolderExistsTrimsBlanksAndAnswersOnlyForFolders) {
  const std::string folder = MakeFolder("docs");
  const std::string file = MakeFile("a.txt");
  fs::create_symlink(folder, PathOf("link"));
  struct Case {
    std::string path;
    bool exists;
  };
  const Case cases[] = {
      {folder, true}, {"  " + folder + " ", true}, {folder + "/", true}, {PathOf("link"), true},
      {file, false},  {PathOf("missing"), false},  {"", false},          {"   ", false},
  };
  // Surrounding blanks are trimmed and a link to a folder counts; a file, a missing path and an
  // all-blank path do not.
  for (const Case& c : cases) EXPECT_EQ(FolderExists(c.path), c.exists) << '"' << c.path << '"';
}

TEST_F(Folder, DeleteFolderRemovesTheWholeTree) {
  MakeFile("tree/a.txt");
  const std::string readOnly = MakeFile("tree/sub/deeper/b.txt");
  fs::permissions(readOnly, fs::perms::owner_read);
  // The trailing slash is accepted, and a read-only file three levels down does not stop the
  // delete; success carries empty text.
  const Status deleted = DeleteFolder(PathOf("tree/"), true);
  EXPECT_TRUE(deleted.Ok());
  EXPECT_EQ(deleted.Text(), "");
  EXPECT_FALSE(fs::exists(PathOf("tree")));
}

TEST_F(Folder, DeleteFolderRemovesALinkButNotWhatItPointsTo) {
  const std::string target = MakeFile("target/keep.txt");
  fs::create_directory_symlink(PathOf("target"), PathOf("link"));
  // Deleting a link to a folder removes only the link, leaving keep.txt in place.
  EXPECT_TRUE(DeleteFolder(PathOf("link"), true).Ok());
  EXPECT_FALSE(fs::exists(fs::symlink_status(PathOf("link"))));
  EXPECT_TRUE(fs::exists(target));
}

TEST_F(Folder, DeleteFolderForcesItsWayThroughFoldersThatCannotBeChanged) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  MakeFile("tree/locked/a.txt");
  // Without write permission on locked, its entry cannot simply be unlinked, yet the delete is
  // expected to succeed.
  fs::permissions(PathOf("tree/locked"), fs::perms::owner_read | fs::perms::owner_exec);
  const Status deleted = DeleteFolder(PathOf("tree"), true);
  EXPECT_TRUE(deleted.Ok()) << deleted.Text();
  EXPECT_FALSE(fs::exists(PathOf("tree")));
}

TEST_F(Folder, DeleteFolderDescribesWhyItCannot) {
  const std::string file = MakeFile("a.txt");
  struct Case {
    std::string folder;
    const char* errorText;
  };
  const Case cases[] = {
      {PathOf("missing"), "No such file or directory"},
      {file, "Not a directory"},
  };
  for (const Case& c : cases) {
    const Status deleted = DeleteFolder(c.folder, true);
    EXPECT_FALSE(deleted.Ok()) << c.folder;
    // Text carries the system's message for the error, and failing on a file leaves that file in
    // place.
    EXPECT_EQ(deleted.Text(), c.errorText) << c.folder;
  }
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(Folder, AppDataFilePathUsesTheXdgDataFolderElseTheHomeFolder) {
  struct Case {
    std::optional<std::string> dataHome;
    std::string folder;
  };
  const Case cases[] = {
      {PathOf("data"), PathOf("data/Quorvex Systems")},
      {PathOf("data/"), PathOf("data/Quorvex Systems")},
      {std::nullopt, PathOf("home/.local/share/Quorvex Systems")},
      {"", PathOf("home/.local/share/Quorvex Systems")},
      {"relative/data", PathOf("home/.local/share/Quorvex Systems")},
  };
  // XDG_DATA_HOME is used only when it is an absolute path; an empty, unset or relative value
  // falls back to HOME/.local/share. The folder is created, but the file is not.
  const ScopedEnv home("HOME", PathOf("home"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome.value_or("(unset)"));
    const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(GetAppDataFilePath("dwens.usrs", "Quorvex Systems"), c.folder + "/dwens.usrs");
    EXPECT_TRUE(fs::is_directory(c.folder));
    EXPECT_FALSE(fs::exists(c.folder + "/dwens.usrs"));
  }
}

// Without a home folder there is no data folder: never one in the temporary folder that every
// user shares.
TEST_F(Folder, AppDataFilePathIsEmptyWithoutAHomeFolder) {
  // TMPDIR points at folder_, so the is_empty check below catches anything created in the
  // temporary folder.
  const ScopedEnv tmpdir("TMPDIR", folder_);
  struct Case {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"", ""},
      {"relative/data", "relative/home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home.value_or("(unset)"));
    const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(GetAppDataFilePath("tovl.htm", "Quorvex Systems"), "");
  }
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(Folder, MakeTempFolderTakesTheFirstNameThatNothingHas) {
  const ScopedEnv tmpdir("TMPDIR", folder_);
  MakeFolder("TOVL001");
  MakeFile("TOVL002");
  const std::string made = MakeTempFolder("TOVL", true);
  // Names count up in three digits from 001, skipping names already taken by a folder or a file.
  // True adds a trailing slash, and the new folder is owner-only.
  EXPECT_EQ(made, PathOf("TOVL003/"));
  EXPECT_TRUE(fs::is_directory(made));
  EXPECT_TRUE(fs::is_empty(made));
  EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
  EXPECT_EQ(MakeTempFolder("TOVL", false), PathOf("TOVL004"));
}

TEST_F(Folder, MakeTempFolderGivesUpWhenNoNameIsLeft) {
  const ScopedEnv tmpdir("TMPDIR", folder_);
  // With every name from T001 to T999 taken, no name is left, since the count stops at 999.
  for (int n = 1; n <= 999; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "T%03d", n);
    MakeFile(name);
  }
  EXPECT_EQ(MakeTempFolder("T", true), "");
}

TEST_F(Folder, MakeTempFolderGivesUpWithoutATemporaryFolder) {
  // A missing temporary folder gives the empty string.
  const ScopedEnv tmpdir("TMPDIR", PathOf("missing"));
  EXPECT_EQ(MakeTempFolder("TOVL", true), "");
}

}  // namespace
}  // namespace tovl
