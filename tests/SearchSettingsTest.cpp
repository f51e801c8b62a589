/*
 * Tests the search module's settings file of sixteen lines, each ended by CR LF. WriteSettingsFile
 * lays out the fields byte for byte and replaces the file whole only once it is fully written.
 * ReadSettingsFile takes the lines in order, stops at the first one that fails its check and
 * reports how many it took. IndexFileFromSettings, TopFolderFromSettings and ProposedSettingsName
 * decide what of a loaded file is used. A text that would not read back unchanged is refused, and
 * every failure comes back to the caller as a Status text, never as a box from the host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "FileSizeLimit.h"
#include "ScriptedHost.h"
#include "TempFolder.h"
#include "common/ReadWholeFile.h"
#include "modules/SearchSettings.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
 protected:
  // A file of the given sixteen lines, each ended by CR LF, or fewer.
  std::string FileOf(const std::vector<std::string>& lines) {
    // Every call writes to the same s.usrs, so each case replaces the file of the previous one.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    folder.Write("s.usrs", text);
    return folder.Path() + "s.usrs";
  }

  std::vector<std::string> DefaultLines() {
    return {"\"Quorvex File Search -- Settings for Search Module\"",
            "1",
            "\"\"",
            "4",
            "0",
            "1",
            "1",
            "0",
            "0",
            "\"" + indexFile + "\"",
            "\"" + folder.Path() + "\"",
            "\"Garden notes\"",
            "1",
            "1",
            "\"\"",
            "rose garden"};
  }

  ScriptedHost host;
  TempFolder folder;
  std::string indexFile = folder.Path() + "Atlas_index.tovl";
};

// Only four fields are set here, so the expected text also pins the default written on every other
// line.
TEST_F(SettingsFileTest, WritesTheSixteenLinesByteForByte) {
  SearchSettings settings;
  settings.form.txbIndexFile = indexFile;
  settings.form.txbTopFolder = folder.Path();
  settings.title = "Garden notes";
  settings.form.txbSearchWords = "rose garden";
  const std::string path = folder.Path() + "out.usrs";
  ASSERT_TRUE(WriteSettingsFile(path, settings).Ok());
  std::string expected;
  for (const std::string& line : DefaultLines()) expected += line + "\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
}

// Every field is moved off its default, so a field the reader skipped or swapped with another
// would show in the comparison.
TEST_F(SettingsFileTest, EveryFieldRoundTrips) {
  SearchSettings settings;
  SearchForm& form = settings.form;
  form.cboSearchType = kExactPhrase;
  form.txbMaxNumExtracts = "12";
  form.cboSizeOfExtract = 8;
  form.chkSortMatches = true;
  form.chkGenerateHTML = false;
  form.chkDisplayDescriptions = false;
  form.chkDisplayFilepaths = true;
  form.chkOnQuitDeleteDataFile = true;
  form.txbIndexFile = indexFile;
  form.txbTopFolder = folder.Path();
  // A byte above 0x7F in the title must come back unchanged.
  settings.title = "Caf\xE9 notes";
  form.optHTMLReport = false;
  form.optSearchSingleFile = true;
  form.txbSingleFile = folder.Path() + "a.txt";
  form.txbSearchWords = "";  // an empty last line is a field too
  const std::string path = folder.Path() + "round.usrs";
  ASSERT_TRUE(WriteSettingsFile(path, settings).Ok());

  const SettingsFile read = ReadSettingsFile(path);
  EXPECT_EQ(read.linesRead, kSettingsLines);
  // The two settings are compared through the text each would write, so one comparison covers
  // every field.
  EXPECT_EQ(SettingsFileText(read.settings), SettingsFileText(settings));
}

TEST_F(SettingsFileTest, ALoadEndsAtTheFirstBadOrMissingLine) {
  struct Case {
    const char* what;
    int line;  // 1-based; 0 changes nothing
    std::string text;
    int linesRead;
  };
  const Case cases[] = {
      {"a whole file", 0, "", 16},
      {"a search type out of range", 2, "5", 1},
      {"a search type that is no number", 2, "any", 1},
      {"a size of extract out of range", 4, "9", 3},
      {"a check box neither 0 nor 1", 7, "2", 6},
      {"a report option of any other number", 13, "7", 16},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = DefaultLines();
    if (c.line > 0) lines[std::size_t(c.line - 1)] = c.text;
    EXPECT_EQ(ReadSettingsFile(FileOf(lines)).linesRead, c.linesRead) << c.what;
  }
  // A file cut to twelve lines gives twelve, and a missing file gives zero.
  std::vector<std::string> shortFile = DefaultLines();
  shortFile.resize(12);
  EXPECT_EQ(ReadSettingsFile(FileOf(shortFile)).linesRead, 12);
  EXPECT_EQ(ReadSettingsFile(folder.Path() + "missing.usrs").linesRead, 0);

  std::vector<std::string> lines = DefaultLines();
  lines[12] = "7";
  EXPECT_FALSE(ReadSettingsFile(FileOf(lines)).settings.form.optHTMLReport);
}

// What is no settings file gives nothing: the pipes are never waited for, the device and the
// huge file never read into memory.
TEST_F(SettingsFileTest, WhatCannotBeReadGivesNoLine) {
  // NotRegularFiles gives paths ending in .usrs that are not regular files. The folder itself and
  // a sparse file one byte larger than kMostWholeFileSize are added, and each of them must give
  // zero lines.
  const NotRegularFiles notFiles(folder, ".usrs");
  std::vector<std::string> unreadable = notFiles.All();
  unreadable.push_back(folder.Path());
  unreadable.push_back(folder.MakeSparse("huge.usrs", kMostWholeFileSize + 1));
  for (const std::string& path : unreadable) {
    EXPECT_EQ(ReadSettingsFile(path).linesRead, 0) << path;
  }
}

TEST_F(SettingsFileTest, TheSearchWordsEndAtAComma) {
  std::vector<std::string> lines = DefaultLines();
  // Only the text before the comma is kept, and the line still counts as read.
  lines[15] = "rose garden, tulip";
  const SettingsFile read = ReadSettingsFile(FileOf(lines));
  EXPECT_EQ(read.linesRead, 16);
  EXPECT_EQ(read.settings.form.txbSearchWords, "rose garden");
}

TEST_F(SettingsFileTest, AnIndexFileIsTakenOnlyWhenItIsAnExistingAbsoluteIndexFile) {
  folder.Write("Atlas_index.tovl", "x");
  folder.Write("atlas.tovl", "x");
  // This relative path names the existing file, yet it must still be refused.
  const std::string relative =
      std::filesystem::relative(indexFile, std::filesystem::current_path()).string();
  struct Case {
    std::string named;
    std::string taken;
  };
  // Spaces around the name are trimmed. Names beginning with two slashes or two backslashes,
  // relative paths, a name without the _index.tovl ending, a missing file and an empty name all
  // give an empty string.
  const Case cases[] = {
      {indexFile, indexFile},
      {"  " + indexFile + " ", indexFile},
      {"//server/share/atlas_index.tovl", ""},
      {"\\\\server\\share\\atlas_index.tovl", ""},
      {relative, ""},
      {folder.Path() + "atlas.tovl", ""},
      {folder.Path() + "gone_index.tovl", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(IndexFileFromSettings(c.named), c.taken) << c.named;
}

// The third argument decides whether a vanished folder is told. With false it is dropped silently
// and no box appears. With true one box is shown, and its answer is set on the host before the
// call.
TEST_F(SettingsFileTest, AVanishedTopFolderIsToldOnlyAfterStartUp) {
  const std::string gone = folder.Path() + "gone/";
  EXPECT_EQ(TopFolderFromSettings(host, gone, false), "");
  EXPECT_TRUE(host.boxes.empty());
  host.Answer(MsgAnswer::OK);
  EXPECT_EQ(TopFolderFromSettings(host, gone, true), "");
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Top folder " + gone + "\r\nfrom last run not found.");
  EXPECT_EQ(host.boxes[0].title, "Folder not found");
  // A leading space is trimmed, and an existing folder comes back as named.
  EXPECT_EQ(TopFolderFromSettings(host, " " + folder.Path(), true), folder.Path());
  EXPECT_EQ(TopFolderFromSettings(host, "", true), "");
}

TEST_F(SettingsFileTest, TheProposedNameComesFromTheIndexFile) {
  // The name is taken from the part before _index.tovl, in lower case, with .usrs added. A bare
  // file name works the same way, and an empty index file gives an empty name.
  EXPECT_EQ(ProposedSettingsName("/home/ann/Docs/Atlas_index.tovl"), "atlas.usrs");
  EXPECT_EQ(ProposedSettingsName("Atlas_index.tovl"), "atlas.usrs");
  EXPECT_EQ(ProposedSettingsName(""), "");
}

// A save replaces the file whole once it is written: a link planted at its name is replaced,
// what it leads to left alone; a save that fails (a full disk) leaves the earlier file.
TEST_F(SettingsFileTest, ASaveReplacesTheFileWholeOrNotAtAll) {
  // A symbolic link to target.txt is planted at the settings name. The save must replace the link
  // with a regular file and leave the bytes of target.txt alone.
  const std::string path = folder.Path() + "dwens.usrs";
  const std::string target = folder.Write("target.txt", "not settings");
  fs::create_symlink(target, path);
  SearchSettings settings;
  settings.form.txbSearchWords = "rose";
  ASSERT_TRUE(WriteSettingsFile(path, settings).Ok());
  EXPECT_EQ(ReadBytes(target), "not settings");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  const std::string earlier = ReadBytes(path);
  EXPECT_EQ(earlier, SettingsFileText(settings));

  // The 5000 search words make the new text longer than the earlier file. While full is in scope,
  // that write fails with the "File too large" text. The block ends the limit before the checks
  // that follow.
  settings.form.txbSearchWords = std::string(5000, 'x');
  {
    const FileSizeLimit full(earlier.size());
    EXPECT_EQ(WriteSettingsFile(path, settings).Text(), "File too large");
  }
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(ReadBytes(path), earlier);
  // Only the two names remain, so the failed save left no staged file behind.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"dwens.usrs", "target.txt"}));
}

// The writer tells a failure to its caller, which shows it; the writer itself shows nothing.
TEST_F(SettingsFileTest, AFailedSaveIsToldToTheCaller) {
  // The folder does not exist. The system's error text comes back in the Status, and the host
  // shows nothing.
  const Status written =
      WriteSettingsFile(folder.Path() + "no/such/folder/s.usrs", SearchSettings{});
  EXPECT_EQ(written.Text(), "No such file or directory");
  EXPECT_TRUE(host.boxes.empty());
}

// A text the file could not give back as it is stops the save with a message that names it,
// and the earlier file stays; a quote the reader takes as it is goes in.
TEST_F(SettingsFileTest, ATextThatWouldNotReadBackIsRefused) {
  struct Case {
    const char* what;
    std::function<void(SearchSettings&)> set;
    const char* refusal;  // "" when the settings are written and read back the same
  };
  // Quoted fields refuse a double quote, and every field shown refuses a line break. The unquoted
  // search words refuse a quote only at their start after spaces, because a quote inside them
  // reads back as it is.
  const Case cases[] = {
      {"quote in the title", [](SearchSettings& s) { s.title = "The \"best\" notes"; },
       "The title holds a double quote (\"), which a settings file cannot keep."},
      {"quote in the index file",
       [](SearchSettings& s) { s.form.txbIndexFile = "/data/a\"b_index.tovl"; },
       "The index file holds a double quote (\"), which a settings file cannot keep."},
      {"line break in the top folder", [](SearchSettings& s) { s.form.txbTopFolder = "/a\nb/"; },
       "The top folder holds a line break, which a settings file cannot keep."},
      {"line break in the single file",
       [](SearchSettings& s) { s.form.txbSingleFile = "/a/b\r\nc.txt"; },
       "The single file holds a line break, which a settings file cannot keep."},
      {"quote in the maximum number", [](SearchSettings& s) { s.form.txbMaxNumExtracts = "1\""; },
       "The maximum number of extracts holds a double quote (\"), which a settings file cannot "
       "keep."},
      {"line break in the search words",
       [](SearchSettings& s) { s.form.txbSearchWords = "rose\ngarden"; },
       "The search words hold a line break, which a settings file cannot keep."},
      {"search words beginning with a quote",
       [](SearchSettings& s) { s.form.txbSearchWords = " \"rose garden\""; },
       "The search words begin with a double quote (\"), which a settings file cannot keep."},
      {"a quote inside the search words",
       [](SearchSettings& s) { s.form.txbSearchWords = "rose x\"y"; }, ""},
  };
  const std::string path = folder.Path() + "kept.usrs";
  SearchSettings earlier;
  earlier.form.txbSearchWords = "earlier";
  ASSERT_TRUE(WriteSettingsFile(path, earlier).Ok());
  const std::string earlierBytes = ReadBytes(path);
  // After each case the file must hold the earlier bytes: a refused write leaves it untouched, and
  // an accepted one is read back, compared and then overwritten with the earlier settings again.
  for (const Case& c : cases) {
    SearchSettings settings;
    c.set(settings);
    const Status written = WriteSettingsFile(path, settings);
    EXPECT_EQ(written.Text(), c.refusal) << c.what;
    if (written.Ok()) {
      const SettingsFile read = ReadSettingsFile(path);
      EXPECT_EQ(read.linesRead, kSettingsLines) << c.what;
      EXPECT_EQ(SettingsFileText(read.settings), SettingsFileText(settings)) << c.what;
      ASSERT_TRUE(WriteSettingsFile(path, earlier).Ok());
    }
    EXPECT_EQ(ReadBytes(path), earlierBytes) << c.what;
  }
}

}  // namespace
}  // namespace tovl
