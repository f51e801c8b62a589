// tovl watch run as a person runs it, over a small tree: the index follows the changes, the
// index's own files never start a run, a signal ends it and leaves the earlier index. Every
// wait is bounded; the settle time and the least interval are shortened by their options.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RunProgram.h"
#include "TempFolder.h"
#include "WatchProcess.h"
#include "modules/IndexSettings.h"

namespace tovl {
namespace {

using namespace std::chrono_literals;

class WatchCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("docs/a.txt", "The old garden wall.\r\n");
    folder.Write("docs/sub/b.txt", "An old garden shed.\r\n");
    folder.Write("docs/sub/deep/c.txt", "A deep cellar.\r\n");
    IndexProject project;
    project.txbProjectName = "p";
    project.txbTitle = "T";
    project.txbTopFolder = top;
    // The index is written inside the watched top folder: its own files must start no run.
    project.txbOutputFolder = top;
    project.txbIncludedFolders = "sub\r\n";
    project.chkIncludeSubfoldersOfSubfolders = true;
    project.txbMinimumFilesize = "0";
    ASSERT_TRUE(SaveIndexSettings(settings, project).Ok());
  }

  // The files a search of the current index finds for the word.
  std::string Found(const std::string& word) const {
    return RunProgram(folder,
                      kTovl + " search --index " + top + "p_index.tovl --top " + top + " " + word)
        .out;
  }

  TempFolder folder;
  std::string top = folder.Path() + "docs/";
  std::string settings = folder.Path() + "p.usri";
  std::vector<std::string> quick{settings, "--settle", "0.2", "--least-interval", "0.5"};
};

// Each change is followed by one run, whose line tells what it made; the new word is found, the
// deleted file is gone, and a file in a subfolder made after the start is indexed.
TEST_F(WatchCommand, TheIndexFollowsChangesToTheWatchedTree) {
  WatchProcess watch(folder, quick);
  ASSERT_TRUE(watch.WaitForLines(1)) << watch.Err();
  EXPECT_NE(watch.Lines()[0].find(" p: 3 files, "), std::string::npos) << watch.Lines()[0];

  folder.Write("docs/sub/new.txt", "A cucumber frame.\r\n");
  ASSERT_TRUE(watch.WaitForLines(2)) << watch.Err();
  EXPECT_NE(Found("cucumber").find("sub/new.txt"), std::string::npos);

  std::filesystem::remove(top + "sub/b.txt");
  ASSERT_TRUE(watch.WaitForLines(3)) << watch.Err();
  EXPECT_EQ(Found("shed").find("b.txt"), std::string::npos);

  folder.MakeFolder("docs/sub/later");
  ASSERT_TRUE(watch.WaitForLines(4)) << watch.Err();
  folder.Write("docs/sub/later/d.txt", "A zebra crossing.\r\n");
  ASSERT_TRUE(watch.WaitForLines(5)) << watch.Err();
  EXPECT_NE(Found("zebra").find("sub/later/d.txt"), std::string::npos);

  // The runs' own index files changed the top folder each time: no run followed them.
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(watch.Lines().size(), 5u);
  EXPECT_EQ(watch.End(SIGTERM), 0);
  EXPECT_EQ(watch.Err(), "");
}

// A signal while a run is on ends the run as Quit and the watch with it, the index made before
// left as it was.
TEST_F(WatchCommand, ASignalDuringARunEndsItAndLeavesTheEarlierIndex) {
  ASSERT_EQ(RunProgram(folder, kTovl + " index --settings " + settings).status, 0);
  const std::string earlier = ReadBytes(top + "p_index.tovl");
  folder.Write("docs/sub/new.txt", "A cucumber frame.\r\n");
  WatchProcess watch(folder, quick, {"TOVL_TEST_SIGNAL_AT=15 Now processing file #2."});
  EXPECT_EQ(watch.End(0), 0);
  ASSERT_EQ(watch.Lines().size(), 1u);
  EXPECT_NE(watch.Lines()[0].find("p: ended by a signal; the earlier index is kept"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(top + "p_index.tovl"), earlier);
}

// Idle, either signal ends the watch.
TEST_F(WatchCommand, AnInterruptOrATerminationEndsIt) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    WatchProcess watch(folder, quick);
    ASSERT_TRUE(watch.WaitForLines(1)) << watch.Err();
    EXPECT_EQ(watch.End(signal), 0);
  }
}

// When the system's watches run out, it says so once, naming the setting, and runs the project
// every so often instead.
TEST_F(WatchCommand, PastTheWatchLimitItSaysSoOnceAndRunsEverySoOften) {
  WatchProcess watch(folder,
                     {settings, "--settle", "0.2", "--least-interval", "0.2", "--every", "0.005"},
                     {"TOVL_TEST_WATCH_LIMIT=2"});
  ASSERT_TRUE(watch.WaitForLines(3)) << watch.Err();
  EXPECT_EQ(watch.End(SIGTERM), 0);
  const std::string err = watch.Err();
  EXPECT_NE(err.find("fs.inotify.max_user_watches"), std::string::npos) << err;
  EXPECT_EQ(err.find("fs.inotify.max_user_watches"), err.rfind("fs.inotify.max_user_watches"))
      << err;
}

// With --log (as the desktop session starts it) the run lines and the errors go, each with its
// time, into the log, and nothing is printed.
TEST_F(WatchCommand, WithALogItsLinesAndErrorsGoIntoTheLog) {
  const std::string log = folder.Path() + "data/TOVL/watch.log";
  WatchProcess watch(
      folder,
      {settings, "--log", log, "--settle", "0.2", "--least-interval", "0.2", "--every", "0.005"},
      {"TOVL_TEST_WATCH_LIMIT=2"});
  const auto logLines = [&] {
    const std::string text = ReadBytes(log);
    return std::count(text.begin(), text.end(), '\n');
  };
  for (auto end = std::chrono::steady_clock::now() + 20s;
       logLines() < 3 && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(watch.End(SIGTERM), 0);
  const std::string text = ReadBytes(log);
  EXPECT_NE(text.find(" tovl watch: the system's limit of inotify watches is reached;"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" p: 3 files, "), std::string::npos) << text;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[0]))) << text;
  EXPECT_EQ(watch.Lines().size(), 0u);
  EXPECT_EQ(watch.Err(), "");
}

TEST_F(WatchCommand, RefusesAProjectItCannotLoad) {
  const Finished run =
      RunProgram(folder, kTovl + " watch " + settings + " " + folder.Path() + "none.usri");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("none.usri: Error when attempting to load settings"), std::string::npos)
      << run.err;
  EXPECT_EQ(RunProgram(folder, kTovl + " watch").status, 1);
}

}  // namespace
}  // namespace tovl
