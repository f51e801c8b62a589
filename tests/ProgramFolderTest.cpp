#include <gtest/gtest.h>

#include <filesystem>

#include "RunProgram.h"
#include "TempFolder.h"
#include "common/ProgramFolder.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
  const std::string& folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::equivalent(folder, TOVL_BINARY_DIR)) << folder;
}

// A build keeps the data files beside the program; a package puts the program into bin/ and its
// data files into share/tovl/.
TEST(ProgramFolder, DataFilesAreBesideTheProgramElseInstalledBesideItsBinFolder) {
  struct Case {
    std::vector<std::string> files;  // made in the folder, as relative paths
    std::string found;
  };
  const Case cases[] = {
      {{"bin/tovl.dat", "share/tovl/tovl.dat"}, "bin/tovl.dat"},
      {{"share/tovl/tovl.dat"}, "share/tovl/tovl.dat"},
      {{"bin/manual/index.html", "share/tovl/cwds.txt"}, "share/tovl/tovl.dat"},
      {{"bin/cwds.txt"}, "bin/tovl.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    TempFolder folder;
    folder.MakeFolder("bin");
    for (const std::string& file : c.files) folder.Write(file, "");
    EXPECT_EQ(ProgramDataFile(folder.Path() + "bin/", "tovl.dat"), folder.Path() + c.found);
  }
  EXPECT_EQ(ProgramDataFile("tovl.dat"), ProgramFolder() + "tovl.dat");
}

// The program laid out as a package installs it, run from another folder.
TEST(ProgramFolder, AnInstalledProgramReadsItsDataFilesFromShare) {
  TempFolder folder;
  const std::string bin = folder.MakeFolder("usr/bin") + "/";
  fs::copy_file(kTovl, bin + "tovl");
  folder.MakeFolder("usr/share/tovl");
  folder.Write("docs/a.txt", "The old garden wall.\r\n");
  const std::string listFiles =
      "cd '" + folder.Path() + "docs' && '" + bin + "tovl' list-files --top . --min-size 0";

  const Finished missing = RunProgram(folder, listFiles);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, ": Cannot open file containing program text.\r\n" + folder.Path() +
                             "usr/share/tovl/tovl.dat\n");

  fs::copy_file(std::string(TOVL_BINARY_DIR) + "/tovl.dat",
                folder.Path() + "usr/share/tovl/tovl.dat");
  const Finished found = RunProgram(folder, listFiles);
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_NE(found.out.find("a.txt"), std::string::npos) << found.out;
}

}  // namespace
}  // namespace tovl
