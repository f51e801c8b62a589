// The search module tells how many files of a loaded index changed on disk since it was made.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "SearchFixture.h"
#include "modules/ChangedFilesNote.h"
#include "search/ChangedFiles.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

class ChangedFiles : public SearchFixture {
 protected:
  // Each test starts with three files indexed and the index loaded into the module.
  void SetUp() override {
    SearchFixture::SetUp();
    Write("a.txt", "alpha\r\n");
    Write("s/b.txt", "beta\r\n");
    Write("s/c.txt", "gamma\r\n");
    Index("s\r\n");
    ASSERT_TRUE(module.LoadIndex());
  }
  // Gives a file under the top folder the index file's time moved by `shift`.
  void DateFromIndex(const std::string& relative, fs::file_time_type::duration shift) {
    // Times are set relative to the index file's own time, so "newer" is judged against when the
    // index was written.
    fs::last_write_time(top + relative, fs::last_write_time(indexFile) + shift);
  }
  std::optional<ChangedFilesCheck> Check(const std::string& topFolder,
                                         const std::string& index = "") {
    // An empty index argument stands for the fixture's index file.
    return module.ChangedFilesSinceIndexMade(index.empty() ? indexFile : index, topFolder);
  }
  std::string Note() {
    const std::optional<ChangedFilesCheck> check = Check(top);
    EXPECT_TRUE(check.has_value());
    // Without a check, "no check" makes the note comparison fail visibly.
    return check ? ChangedFilesNote(CountChangedFiles(*check)) : "no check";
  }
};

TEST_F(ChangedFiles, FilesNewerThanTheIndexOrGoneAreCounted) {
  using std::chrono::seconds;
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* note;
  };
  const Case cases[] = {
      {"none changed", [] {}, ""},
      {"one of the same time as the index", [this] { DateFromIndex("a.txt", seconds(0)); }, ""},
      {"one older than the index", [this] { DateFromIndex("a.txt", -seconds(60)); }, ""},
      {"one touched after the index", [this] { DateFromIndex("s/b.txt", seconds(1)); },
       "1 files changed since this index was made."},
      {"one deleted", [this] { fs::remove(top + "s/c.txt"); },
       "1 files changed since this index was made."},
      {"one touched and one deleted",
       [this] {
         DateFromIndex("a.txt", seconds(3600));
         fs::remove(top + "s/c.txt");
       },
       "2 files changed since this index was made."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites all three files and dates them a minute back, undoing the last case's
    // change, including a deletion.
    Write("a.txt", "alpha\r\n");
    Write("s/b.txt", "beta\r\n");
    Write("s/c.txt", "gamma\r\n");
    for (const char* file : {"a.txt", "s/b.txt", "s/c.txt"}) DateFromIndex(file, -seconds(60));
    c.change();
    EXPECT_EQ(Note(), c.note);
  }
}

TEST_F(ChangedFiles, NothingToCountWithoutTheLoadedIndexAndATopFolder) {
  // An empty top folder, an index other than the loaded one, and a module that never loaded an
  // index all give no check.
  EXPECT_FALSE(Check("").has_value());
  EXPECT_FALSE(Check(top, out + "other_index.tovl").has_value());
  EXPECT_FALSE(SearchModule(host, view).ChangedFilesSinceIndexMade(indexFile, top).has_value());
}

TEST_F(ChangedFiles, AnotherTopFolderOrAnIndexMadeAgainIsAnotherCheck) {
  const ChangedFilesCheck first = *Check(top);
  // Checks compare as values: the same arguments give an equal check, while another top folder or
  // a reloaded index gives a different one.
  EXPECT_EQ(*Check(top), first);
  EXPECT_NE(*Check(top + "s/"), first);
  DateIndexBack();
  ASSERT_TRUE(module.LoadIndex());
  EXPECT_NE(*Check(top), first);
}

}  // namespace
}  // namespace tovl
