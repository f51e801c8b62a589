// tovl index --settings: the project the index window saved, run from the command line as the
// window would run it, with the options given besides it in place of its fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunProgram.h"
#include "TempFolder.h"
#include "modules/IndexSettings.h"

namespace tovl {
namespace {

class IndexSettingsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("docs/a.txt", "The old garden wall.\r\n");
    folder.Write("docs/sub/b.txt", "An old garden shed.\r\n");
    folder.Write("docs/sub/deep/c.txt", "A deep cellar.\r\n");
    folder.Write("docs/skip/d.txt", "A skipped attic.\r\n");
    folder.MakeFolder("out");
    folder.MakeFolder("saved");
    ASSERT_TRUE(SaveIndexSettings(settings, project).Ok());
  }

  Finished Tovl(const std::string& arguments) const {
    return RunProgram(folder, kTovl + " " + arguments);
  }

  TempFolder folder;
  std::string top = folder.Path() + "docs";
  std::string out = folder.Path() + "out";
  std::string saved = folder.Path() + "saved/";
  std::string settings = folder.Path() + "p.usri";
  // The window holds its title in Windows-1252.
  IndexProject project{.txbProjectName = "p",
                       .txbTitle = "Caf\xE9 garden",
                       .txbTopFolder = top + "/",
                       .txbIncludedFolders = "sub\r\n",
                       .chkIncludeSubfoldersOfSubfolders = true,
                       .txbExcludedFiles = "sub/b.txt\r\n",
                       .txbExcludedFilepaths = "attic,zzz",
                       .txbMinimumFilesize = "0",
                       .txbOutputFolder = saved};
};

// The saved project makes, byte for byte, the index its fields given as options make.
TEST_F(IndexSettingsCommand, MakesTheIndexTheSameProjectGivenAsOptionsMakes) {
  const Finished given =
      Tovl("index --project p --title 'Caf\xC3\xA9 garden' --top " + top + " --out " + out +
           " --include sub --include-subfolders"
           " --exclude-file sub/b.txt --exclude-paths attic,zzz --min-size 0");
  ASSERT_EQ(given.status, 0) << given.err;
  const Finished fromFile = Tovl("index --settings " + settings);
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_EQ(ReadBytes(saved + "p_index.tovl"), ReadBytes(out + "/p_index.tovl"));
  EXPECT_EQ(ReadBytes(saved + "p_data.tovl"), ReadBytes(out + "/p_data.tovl"));
  EXPECT_NE(fromFile.out.find("Total number of files: 2\n"), std::string::npos) << fromFile.out;
}

// Options given besides the settings file take the place of its fields; list-files takes the
// file too.
TEST_F(IndexSettingsCommand, OptionsGivenBesidesTheFileOverrideItsFields) {
  const Finished run = Tovl("index --settings " + settings + " --project q --out " + out +
                            " --include skip --exclude-paths zzz");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(out + "/q_index.tovl"));
  EXPECT_FALSE(std::filesystem::exists(saved + "p_index.tovl"));
  const Finished list =
      Tovl("list-files --settings " + settings + " --include skip --exclude-paths zzz");
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("skip/d.txt"), std::string::npos) << list.out;
  EXPECT_EQ(list.out.find("sub/"), std::string::npos) << list.out;
}

// What the window refuses to load, the command refuses to run, naming the file.
TEST_F(IndexSettingsCommand, RefusesWhatTheWindowRefusesToLoad) {
  const std::string relativeOut =
      folder.Write("relative.usri", "\"header\"\r\n\"p\"\r\n\"T\"\r\n\"\"\r\n\"out/\"\r\n\"" + top +
                                        "/\"\r\n\"\"\r\n\"\"\r\n\"0\"\r\n0\r\n0\r\n0\r\n");
  const std::string cutShort = folder.Write("short.usri", "\"header\"\r\n\"p\"\r\n");
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {relativeOut, relativeOut + ": Invalid input.  Probably this is not a settings file for "
                                  "this index module.\n"},
      {cutShort, cutShort + ": Error when attempting to load settings: Input past end of file\n"},
      {folder.Path() + "missing.usri",
       folder.Path() + "missing.usri: Error when attempting to load settings: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Finished run = Tovl("index --settings " + c.file + " --out " + out);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("tovl index: " + c.message)) << run.err;
    EXPECT_TRUE(std::filesystem::is_empty(out));
  }
}

// A folder saved in the file that no longer exists is dropped as the window drops it, and the
// run is refused as the window's run would be.
TEST_F(IndexSettingsCommand, ATopFolderGoneSinceTheSaveIsRefusedAsInTheWindow) {
  std::filesystem::rename(top, top + "-moved");
  const Finished run = Tovl("index --settings " + settings);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("top folder"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(saved));
}

}  // namespace
}  // namespace tovl
