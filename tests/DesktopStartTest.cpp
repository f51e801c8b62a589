// Starting the program's windows from the command line, and putting them into the desktop's
// menu: the program run as a person runs it from a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunProgram.h"
#include "TempFolder.h"

namespace tovl {
namespace {

const std::string kCommandLineHint =
    "The command line works without one: \"tovl help\" shows how to use it.\n";

TEST(DesktopStart, WithoutADesktopSessionTheProgramSaysSoAndEndsWithStatus2) {
  struct Case {
    std::string environment;
    std::string message;
  };
  const std::string unset = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  const Case cases[] = {
      {unset,
       "tovl: the windows need a desktop session, and there is none here (neither DISPLAY nor "
       "WAYLAND_DISPLAY is set).\n"},
      // A display that nothing serves: the toolkit cannot connect.
      {unset + "DISPLAY=:7919 ",
       "tovl: the windows need a desktop session, and the one named here could not be reached "
       "(DISPLAY=\":7919\").\n"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    const Finished run = RunProgram(folder, c.environment + kTovl);
    EXPECT_TRUE(run.exited) << "ended by a signal";
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.ends_with(c.message + kCommandLineHint)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(DesktopStart, AMissingWindowsProgramIsToldWithTheCommandLinesHint) {
  TempFolder folder;
  std::filesystem::copy_file(kTovl, folder.Path() + "tovl");
  const Finished run = RunProgram(folder, "DISPLAY=:0 " + folder.Path() + "tovl");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tovl: cannot start the windows program " + folder.Path() +
                         "tovl-desktop: No such file or directory\n"
                         "The command line works without it: \"tovl help\" shows how to use it.\n");
}

TEST(DesktopStart, HelpStillPrintsTheCommandLinesUsage) {
  TempFolder folder;
  const Finished run = RunProgram(folder, "env -u DISPLAY -u WAYLAND_DISPLAY " + kTovl + " help");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("Usage: tovl COMMAND [OPTIONS]\n")) << run.out;
  EXPECT_EQ(run.err, "");
}

// The program copied into a folder whose name holds the characters a desktop entry's Exec key
// must escape.
TEST(InstallDesktop, WritesTheEntryAndTheIconIntoTheDataFolder) {
  namespace fs = std::filesystem;
  TempFolder folder;
  const std::string programFolder = folder.Path() + "my tools $HOME \"x\" back\\slash 100%/";
  fs::create_directories(programFolder);
  fs::copy_file(kTovl, programFolder + "tovl");
  fs::copy_file(std::string(TOVL_BINARY_DIR) + "/tovl.svg", programFolder + "tovl.svg");
  const std::string dataHome = folder.Path() + "data";

  const Finished run = RunProgram(
      folder, "XDG_DATA_HOME='" + dataHome + "' '" + programFolder + "tovl' install-desktop");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string icon = dataHome + "/icons/hicolor/scalable/apps/tovl.svg";
  const std::string entry = dataHome + "/applications/tovl.desktop";
  EXPECT_EQ(run.out, "Wrote " + icon + "\nWrote " + entry + "\n");
  EXPECT_EQ(ReadBytes(icon), ReadBytes(std::string(TOVL_BINARY_DIR) + "/tovl.svg"));
  const std::string text = ReadBytes(entry);
  EXPECT_TRUE(text.starts_with("[Desktop Entry]\nType=Application\n")) << text;
  const std::string exec =
      "\nExec=\"" + folder.Path() +
      "my tools \\\\$HOME \\\\\"x\\\\\" back\\\\\\\\slash 100%%/tovl-desktop\"\n";
  EXPECT_NE(text.find(exec), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=tovl\n"), std::string::npos) << text;
}

TEST(InstallDesktop, ADataFolderThatCannotBeWrittenIsTold) {
  TempFolder folder;
  const std::string blocked = folder.Write("data", "a file where the data folder should be");
  const Finished run =
      RunProgram(folder, "XDG_DATA_HOME='" + blocked + "' " + kTovl + " install-desktop");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tovl install-desktop: cannot write " + blocked +
                         "/icons/hicolor/scalable/apps/tovl.svg\n");
}

// Without a home folder nothing is written, neither into a shared folder nor below the working
// folder.
TEST(InstallDesktop, WithoutAHomeFolderNothingIsWritten) {
  TempFolder folder;
  const Finished run = RunProgram(
      folder, "cd '" + folder.Path() + "' && env -u HOME -u XDG_DATA_HOME " + kTovl + " install-desktop");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tovl install-desktop: There is no folder for the program's data: neither "
                     "XDG_DATA_HOME nor HOME names one.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "icons"));
}

}  // namespace
}  // namespace tovl
