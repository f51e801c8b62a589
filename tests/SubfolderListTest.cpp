/*
 * Tests how a folder's subfolders are listed: the details text built from counts and a size, the
 * description of one real subfolder on disk, and the reading of a whole folder with its sorting,
 * stop callback and failures. The fixture pins the number format so that "1,234" and "2.00 Kb"
 * come out the same on every machine, and restores it afterwards. Each test builds its tree in the
 * fresh temporary folder from TempFolderTest and reads through a ScriptedHost.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ScriptedHost.h"
#include "TempFolder.h"
#include "common/NumberFormat.h"
#include "modules/SubfolderList.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

// Pins the number format to a decimal point and comma grouping; the disk is read with a host
// that lets events through.
class SubfolderList : public TempFolderTest {
 protected:
  // The current format is saved before the new one is set, so the destructor can put it back for
  // the tests that run later in the same process.
  SubfolderList() : saved_(CurrentNumberFormat()) { SetNumberFormat({'.', ','}); }
  ~SubfolderList() override { SetNumberFormat(saved_); }

  // Reads folder_, which has no trailing "/", with a progress callback that always asks to go on,
  // so a stop can never occur. A failed read is a non-fatal expectation that shows the status
  // text, and whatever was collected is still returned.
  std::vector<Subfolder> Read(const SubfolderReading& options) {
    std::vector<Subfolder> subfolders;
    const Status read = ReadSubfolders(
        folder_, options, subfolders, [](int) { return true; }, host);
    EXPECT_TRUE(read.Ok()) << read.Text();
    return subfolders;
  }

  ScriptedHost host;

 private:
  NumberFormat saved_;
};

// Going by the cases, the counts hold files, subfolders, an error text, a byte size and an "over"
// flag. For example, 2048 bytes gives "2.00 Kb", and 5.5 × 1024 × 1024 with the flag gives "over
// 5.50 Mb". With no files and no subfolders the size is left out. An error text replaces
// everything else. omitSize drops only the size part.
TEST_F(SubfolderList, DetailsTellTheCountsAndTheSize) {
  struct Case {
    FolderCounts counts;
    bool omitSize;
    const char* details;
  };
  const Case cases[] = {
      {{1, 0, "", 2048, false}, false, "{1 file and no subfolders, 2.00 Kb}"},
      {{0, 0, "", 0, false}, false, "{no files and no subfolders}"},
      {{0, 1, "", 0, false}, false, "{no files and 1 subfolder, 0 bytes}"},
      {{1234, 5678, "", 5.5 * 1024 * 1024, true},
       false,
       "{1,234 files and 5,678 subfolders, over 5.50 Mb}"},
      {{2, 3, "", 700, false}, true, "{2 files and 3 subfolders}"},
      {{0, 0, "Permission denied", 0, false}, false, "{Permission denied}"},
      {{0, 0, "Input/output error", 0, false}, true, "{Input/output error}"},
  };
  for (const Case& c : cases) EXPECT_EQ(DetailsOf(c.counts, c.omitSize), c.details) << c.details;
}

TEST_F(SubfolderList, DescribesWhatASubfolderHolds) {
  MakeFile("one/a.txt", std::string(2048, 'x'));
  MakeFolder("empty");
  MakeFolder("nested/inner");
  MakeFile("nested/inner/b.txt", "12345");
  // This makes 201 one-byte files spread over big/0, big/1 and big/2 by k % 3. The expected size
  // of 200 with the lower-bound flag shows that the description stops short of counting every file
  // and reports what it did count as a minimum.
  for (int k = 0; k < 201; ++k) {
    std::string file = "big/";
    file += std::to_string(k % 3) + "/f" + std::to_string(k);
    MakeFile(file);
  }
  struct Case {
    const char* name;
    bool omitSize;
    const char* details;
    double size;
    bool lowerBound;
    bool emptyOrUnreadable;
  };
  const Case cases[] = {
      {"one", false, "{1 file and no subfolders, 2.00 Kb}", 2048, false, false},
      {"empty", false, "{no files and no subfolders}", 0, false, true},
      {"nested", false, "{no files and 1 subfolder, 5 bytes}", 5, false, false},
      {"big", false, "{no files and 3 subfolders, over 200 bytes}", 200, true, false},
      {"one", true, "{1 file and no subfolders}", 0, false, false},
  };
  for (const Case& c : cases) {
    const Subfolder subfolder = DescribeSubfolder(PathOf(c.name) + "/", c.name, c.omitSize, host);
    EXPECT_EQ(subfolder.name, c.name);
    EXPECT_EQ(subfolder.Text(), std::string(c.name) + " " + c.details);
    EXPECT_EQ(subfolder.size, c.size) << c.name;
    EXPECT_EQ(subfolder.sizeIsLowerBound, c.lowerBound) << c.name;
    EXPECT_EQ(subfolder.emptyOrUnreadable, c.emptyOrUnreadable) << c.name;
  }
}

// Root ignores permission bits, so the locked folder would read normally. The TempFolder
// destructor gives the permissions back so the folder can be removed.
TEST_F(SubfolderList, AnUnreadableSubfolderSaysPermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  MakeFile("locked/a.txt");
  fs::permissions(PathOf("locked"), fs::perms::none);
  const Subfolder subfolder = DescribeSubfolder(PathOf("locked/"), "locked", false, host);
  EXPECT_EQ(subfolder.details, "{Permission denied}");
  EXPECT_TRUE(subfolder.emptyOrUnreadable);
}

// The loose file is not listed, and "$Recycle.Bin" is left out by default. With the second option
// set it is included, and it sorts first.
TEST_F(SubfolderList, ReadsTheSubfoldersSortedWithoutTheRecycleBin) {
  MakeFile("beta/x");
  MakeFile("Alpha/x");
  MakeFile("gamma/x");
  MakeFolder("$Recycle.Bin");
  MakeFile("loose.txt");
  std::vector<std::string> names;
  for (const Subfolder& s : Read({})) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_EQ(Read({false, true}).front().Text(), "$Recycle.Bin {no files and no subfolders}");
}

// The callback gets the number of subfolders done so far and returns false at 2. The recorded {1,
// 2} shows it is called once per subfolder and not again after a stop. The second read shows that
// a missing folder gives the system's error text rather than kStopped, and that the output vector
// is emptied even though the first read had filled part of it.
TEST_F(SubfolderList, StopsWhenAskedAndFailsOnAMissingFolder) {
  for (const char* name : {"a", "b", "c"}) MakeFolder(name);
  std::vector<Subfolder> subfolders;
  std::vector<int> progress;
  EXPECT_TRUE(ReadSubfolders(
                  folder_, {}, subfolders,
                  [&](int done) {
                    progress.push_back(done);
                    return done < 2;
                  },
                  host)
                  .Is(SubfolderListFailure::kStopped));
  EXPECT_EQ(progress, (std::vector<int>{1, 2}));

  const Status missing = ReadSubfolders(
      PathOf("missing"), {}, subfolders, [](int) { return true; }, host);
  EXPECT_FALSE(missing.Ok());
  EXPECT_FALSE(missing.Is(SubfolderListFailure::kStopped));
  EXPECT_EQ(missing.Text(), "No such file or directory");
  EXPECT_TRUE(subfolders.empty());
}

}  // namespace
}  // namespace tovl
