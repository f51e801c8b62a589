/*
 * Checks that SaveIndexSettings writes an IndexProject as a twelve-line file of quoted fields and
 * that LoadIndexSettings reads such a file over a project passed in. SetUp makes a temp folder of
 * small text files and a project that names them. Loads then show which fields the file replaces,
 * which it keeps, and which are cleared because the folders or files they name are gone. Further
 * tests cover refused files, read errors raised before any reading, a save that replaces the file
 * whole or not at all, and where the default file lies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileSizeLimit.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "common/Language.h"
#include "common/ReadWholeFile.h"
#include "modules/IndexSettings.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

class IndexSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program's text file must load with a count above zero before any test runs; the ASSERT
    // stops the test right here if it does not.
    ASSERT_GT(LoadProgramTextFile(TOVL_SOURCE_DIR "/common/tovl.dat"), 0);
    // These files must exist because a load drops included folders and excluded files that are
    // missing; "out/keep" makes the output folder exist.
    for (const char* name : {"top/a.txt", "top/b c.txt", "top/letters/x.txt", "top/notes/y.txt",
                             "top/notes/deep/z.txt", "out/keep"}) {
      folder.Write(name, "text");
    }
    project.txbProjectName = "proj";
    // The single-byte accented characters are written to the file unchanged, as the expected bytes
    // in the round-trip test show.
    project.txbTitle = "My \xE9t\xE9 title";
    project.txbTopFolder = top;
    project.txbOutputFolder = out;
    // List fields are joined with CRLF; "notes/deep" is what the first removal case takes away.
    project.txbIncludedFolders = "letters\r\nnotes\r\nnotes/deep";
    project.txbExcludedFiles = "a.txt\r\nb c.txt\r\nnotes/y.txt";
    project.txbExcludedFilepaths = "draft, old";
    project.txbMinimumFilesize = "250";
    project.txbMaximumFilesize = "4000";
    project.chkExcludeFilesInTopFolder = false;
    project.chkIncludeSubfoldersOfSubfolders = true;
  }

  // Writes the given text to s.usri and returns its full path, ready to pass to LoadIndexSettings.
  std::string Save(const std::string& content) { return folder.Write("s.usri", content); }

  TempFolder folder;
  std::string top = folder.Path() + "top/";
  std::string out = folder.Path() + "out/";
  std::string file = folder.Path() + "saved.usri";
  IndexProject project;
};

// The order is the header, then name, title, excluded filepaths, output folder, top folder,
// excluded files, included folders and minimum size, then three bare flags (here 0, 1, 0). The
// maximum size is never written.
TEST_F(IndexSettingsTest, SavesTwelveFieldsAndLoadsTheSameProjectBack) {
  ASSERT_EQ(SaveIndexSettings(file, project).Text(), "");
  EXPECT_EQ(ReadBytes(file),
            "\"Quorvex File Search -- Settings for Index Module\"\r\n"
            "\"proj\"\r\n"
            "\"My \xE9t\xE9 title\"\r\n"
            "\"draft, old\"\r\n"
            "\"" +
                out +
                "\"\r\n"
                "\"" +
                top +
                "\"\r\n"
                "\"a.txt\r\nb c.txt\r\nnotes/y.txt\"\r\n"
                "\"letters\r\nnotes\r\nnotes/deep\"\r\n"
                "\"250\"\r\n"
                "0\r\n"
                "1\r\n"
                "0\r\n");

  // Because the file holds no maximum size, the 77 set here must survive the load unchanged.
  IndexProject before;
  before.txbMaximumFilesize = "77";
  const LoadedIndexSettings loaded = LoadIndexSettings(file, before);
  ASSERT_TRUE(loaded.status.Ok()) << loaded.status.Text();
  IndexProject expected = project;
  expected.txbMaximumFilesize = "77";  // not part of a settings file
  const IndexProject& got = loaded.project;
  EXPECT_EQ(got.txbProjectName, expected.txbProjectName);
  EXPECT_EQ(got.txbTitle, expected.txbTitle);
  EXPECT_EQ(got.txbTopFolder, expected.txbTopFolder);
  EXPECT_EQ(got.txbOutputFolder, expected.txbOutputFolder);
  EXPECT_EQ(got.txbIncludedFolders, expected.txbIncludedFolders);
  EXPECT_EQ(got.txbExcludedFiles, expected.txbExcludedFiles);
  EXPECT_EQ(got.txbExcludedFilepaths, expected.txbExcludedFilepaths);
  EXPECT_EQ(got.txbMinimumFilesize, expected.txbMinimumFilesize);
  EXPECT_EQ(got.txbMaximumFilesize, expected.txbMaximumFilesize);
  EXPECT_EQ(got.chkExcludeFilesInTopFolder, expected.chkExcludeFilesInTopFolder);
  EXPECT_EQ(got.chkIncludeSubfoldersOfSubfolders, expected.chkIncludeSubfoldersOfSubfolders);
}

TEST_F(IndexSettingsTest, DropsWhatNoLongerExists) {
  ASSERT_EQ(SaveIndexSettings(file, project).Text(), "");
  struct Case {
    const char* removed;
    std::string topFolder, outputFolder, includedFolders, excludedFiles;
  };
  // The removals add up across cases, since nothing is restored: when "top/a.txt" is removed,
  // "notes/deep" is already gone.
  const Case cases[] = {
      {"top/notes/deep", top, out, "letters\r\nnotes", "a.txt\r\nb c.txt\r\nnotes/y.txt"},
      {"top/a.txt", top, out, "letters\r\nnotes", "b c.txt\r\nnotes/y.txt"},
      {"out", top, "", "letters\r\nnotes", "b c.txt\r\nnotes/y.txt"},
      {"top", "", "", "", ""},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder.Path() + c.removed);
    IndexProject before;
    // A loaded output folder replaces this one. Once "out" is removed, the result is "" rather
    // than this value.
    before.txbOutputFolder = "/elsewhere/";
    const LoadedIndexSettings loaded = LoadIndexSettings(file, before);
    ASSERT_TRUE(loaded.status.Ok()) << c.removed;
    EXPECT_EQ(loaded.project.txbTopFolder, c.topFolder) << c.removed;
    EXPECT_EQ(loaded.project.txbOutputFolder, c.outputFolder) << c.removed;
    EXPECT_EQ(loaded.project.txbIncludedFolders, c.includedFolders) << c.removed;
    EXPECT_EQ(loaded.project.txbExcludedFiles, c.excludedFiles) << c.removed;
    EXPECT_EQ(loaded.project.txbProjectName, "proj") << c.removed;
  }
}

TEST_F(IndexSettingsTest, RefusesAFileWhoseOutputFolderIsNoAbsolutePath) {
  IndexProject before = project;
  const LoadedIndexSettings loaded = LoadIndexSettings(
      Save("\"header\"\r\n\"name\"\r\n\"title\"\r\n\"frag\"\r\n\"C:\\out\\\"\r\n\"" + top +
           "\"\r\n\"\"\r\n\"\"\r\n\"400\"\r\n0\r\n0\r\n0\r\n"),
      before);
  // "C:\out\" is not an absolute path here, so the file is refused. Name, title and output come
  // back empty, the excluded filepaths read before the bad field stay, and the top folder still
  // holds the caller's value.
  EXPECT_EQ(loaded.status.Code(), kNotASettingsFile);
  EXPECT_EQ(loaded.project.txbProjectName, "");
  EXPECT_EQ(loaded.project.txbTitle, "");
  EXPECT_EQ(loaded.project.txbOutputFolder, "");
  EXPECT_EQ(loaded.project.txbExcludedFilepaths, "frag");
  EXPECT_EQ(loaded.project.txbTopFolder, top);  // not read yet
}

// An empty output field keeps the caller's folder.
TEST_F(IndexSettingsTest, KeepsTheOutputFolderWhenTheFileHasNoneAndReadsLooseNumbers) {
  IndexProject before;
  before.txbOutputFolder = out;
  const LoadedIndexSettings loaded = LoadIndexSettings(
      Save("\"header\"\r\n\"name\"\r\n\"title\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"a.txt\"\r\n\"\"\r\n"
           "\"400\"\r\n 1 \r\n0.6\r\n0\r\n"),
      before);
  ASSERT_TRUE(loaded.status.Ok());
  EXPECT_EQ(loaded.project.txbOutputFolder, out);
  // The file names no top folder, so the excluded file cannot be checked against one and is
  // dropped.
  EXPECT_EQ(loaded.project.txbExcludedFiles, "");  // no top folder to hold it
  // " 1 " with spaces around it is read as true.
  EXPECT_TRUE(loaded.project.chkExcludeFilesInTopFolder);
  // "0.6" is read as true as well.
  EXPECT_TRUE(loaded.project.chkIncludeSubfoldersOfSubfolders);
}

// What is no settings file fails the load at once: the pipes are never waited for, the device
// and the huge file never read into memory.
TEST_F(IndexSettingsTest, FailsOnAFileCutShortOrMissingOrNoSettingsFile) {
  // Provides a pipe, a pipe held open, and a device, each at a path ending in ".usri".
  const NotRegularFiles notFiles(folder, ".usri");
  const struct {
    std::string file, error;
  } cases[] = {
      {Save("\"header\"\r\n\"name\"\r\n\"title\"\r\n"), "Input past end of file"},
      {folder.Path() + "none.usri", "No such file or directory"},
      {notFiles.pipe, "No such device"},
      {notFiles.heldPipe, "No such device"},
      {notFiles.device, "No such device"},
      {folder.Path() + "top", "Is a directory"},
      {folder.MakeSparse("huge.usri", kMostWholeFileSize + 1), "File too large"},
  };
  for (const auto& c : cases) {
    const LoadedIndexSettings loaded = LoadIndexSettings(c.file, project);
    EXPECT_FALSE(loaded.status.Ok());
    // Read errors are kept apart from the not-a-settings-file code, and their text is the system's
    // message.
    EXPECT_NE(loaded.status.Code(), kNotASettingsFile);
    EXPECT_EQ(loaded.status.Text(), c.error);
  }
}

// A save replaces the file whole once it is written: a link planted at its name is replaced,
// what it leads to left alone; a save that fails (a full disk) leaves the earlier file.
TEST_F(IndexSettingsTest, ASaveReplacesTheFileWholeOrNotAtAll) {
  const std::string target = folder.Write("target.txt", "not settings");
  // The settings path starts out as a symlink to target.txt.
  fs::create_symlink(target, file);
  ASSERT_EQ(SaveIndexSettings(file, project).Text(), "");
  EXPECT_EQ(ReadBytes(target), "not settings");
  // After the save, the name is a regular file, not the link.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  EXPECT_TRUE(LoadIndexSettings(file, project).status.Ok());

  const std::string earlier = ReadBytes(file);
  project.txbExcludedFilepaths = std::string(5000, 'x');
  {
    // Caps file size at the earlier file's length, so the save with 5000 characters fails; the cap
    // ends with this scope.
    const FileSizeLimit full(earlier.size());
    EXPECT_EQ(SaveIndexSettings(file, project).Text(), "File too large");
  }
  EXPECT_EQ(ReadBytes(file), earlier);
  // The failed save leaves no partly written temporary file behind.
  EXPECT_FALSE(fs::exists(file + ".part1"));
}

TEST_F(IndexSettingsTest, RefusesToSaveAQuoteThatWouldEndItsFieldEarly) {
  // A quote would end the quoted field early, so the save is refused before any file is created.
  project.txbExcludedFilepaths = "say \"hi\"";
  EXPECT_EQ(SaveIndexSettings(file, project).Text(),
            "The excluded filepaths holds a double quote (\"), which a settings file cannot keep.");
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(IndexSettingsTest, TheDefaultFileLiesInTheSettingsFolderOfTheDataHome) {
  // Points the data home at the temp folder; DefaultIndexSettingsFile also creates the TOVL
  // folder.
  const ScopedEnv dataHome("XDG_DATA_HOME", folder.Path() + "data");
  EXPECT_EQ(DefaultIndexSettingsFile(), folder.Path() + "data/TOVL/dweni.usri");
  EXPECT_TRUE(fs::is_directory(folder.Path() + "data/TOVL"));
}

}  // namespace
}  // namespace tovl
