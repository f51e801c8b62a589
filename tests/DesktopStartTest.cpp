// Starting the program's windows from the command line, and putting them into the desktop's
// menu: the program run as a person runs it from a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunProgram.h"
#include "TempFolder.h"
#include "modules/IndexSettings.h"

namespace tovl {
namespace {

// Follows both session messages below. The missing-program message ends with its own wording
// ("without it"), so it is spelled out in full there.
const std::string kCommandLineHint =
    "The command line works without one: \"tovl help\" shows how to use it.\n";

TEST(DesktopStart, WithoutADesktopSessionTheProgramSaysSoAndEndsWithStatus2) {
  struct Case {
    std::string environment;
    std::string message;
  };
  // All three display variables are removed, so the outcome does not depend on the session the
  // tests run in.
  const std::string unset = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  // First case: no display named at all. Second case: a display number nothing serves, so the
  // message quotes the value that failed.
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
    // Only the end of stderr is compared, so text printed before the message does not fail the
    // case. The exit status is 2, unlike the 1 of other failures.
    EXPECT_TRUE(run.err.ends_with(c.message + kCommandLineHint)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(DesktopStart, AMissingWindowsProgramIsToldWithTheCommandLinesHint) {
  TempFolder folder;
  // The program is copied alone, so the tovl-desktop it looks for beside itself (the path in the
  // message) is missing. DISPLAY=:0 gets it past the session check.
  std::filesystem::copy_file(kTovl, folder.Path() + "tovl");
  const Finished run = RunProgram(folder, "DISPLAY=:0 " + folder.Path() + "tovl");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tovl: cannot start the windows program " + folder.Path() +
                         "tovl-desktop: No such file or directory\n"
                         "The command line works without it: \"tovl help\" shows how to use it.\n");
}

TEST(DesktopStart, HelpStillPrintsTheCommandLinesUsage) {
  TempFolder folder;
  // With no display variables, help still succeeds: usage goes to stdout and nothing to stderr.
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
  // A space, $, double quotes, a backslash and % in one folder name, each needing its own escape
  // in the Exec key.
  const std::string programFolder = folder.Path() + "my tools $HOME \"x\" back\\slash 100%/";
  fs::create_directories(programFolder);
  fs::copy_file(kTovl, programFolder + "tovl");
  // The icon is placed beside the copied program, and the installed icon must match it byte for
  // byte.
  fs::copy_file(std::string(TOVL_BINARY_DIR) + "/tovl.svg", programFolder + "tovl.svg");
  const std::string dataHome = folder.Path() + "data";

  // Single quotes keep the shell from expanding $HOME or the quotes, so the program sees the
  // folder name unchanged.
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
  // A plain file stands where the data folder should be, so creating the icon's folders beneath it
  // fails. The icon is the first path named, as it is the first one written.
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
  // The working folder is the test's folder, so a fallback below it would show up as an icons
  // folder there.
  const Finished run =
      RunProgram(folder, "cd '" + folder.Path() + "' && env -u HOME -u XDG_DATA_HOME " + kTovl +
                             " install-desktop");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "tovl install-desktop: There is no folder for the program's data: neither "
            "XDG_DATA_HOME nor HOME names one.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "icons"));
}

// A project saved by the index window in `file` of the folder; the path of the file.
std::string SavedProject(const TempFolder& folder, const std::string& file) {
  // Top and output folders are both docs/, holding one small text file. Project name p, title T.
  folder.Write("docs/a.txt", "The old garden wall.\r\n");
  IndexProject project;
  project.txbProjectName = "p";
  project.txbTitle = "T";
  project.txbTopFolder = folder.Path() + "docs/";
  project.txbOutputFolder = folder.Path() + "docs/";
  const std::string path = folder.Path() + file;
  // The file name may include a subfolder ("saved projects/"), which must exist before saving.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  EXPECT_TRUE(SaveIndexSettings(path, project).Ok());
  return path;
}

// --watch writes the autostart entry into the settings folder named by XDG_CONFIG_HOME, else in
// ~/.config; the entry is valid and runs tovl watch with the projects, given relative to the
// working folder, and the log in the data folder. --no-watch removes it again.
TEST(InstallDesktop, WatchAddsAnAutostartEntryAndNoWatchRemovesIt) {
  struct Case {
    std::string environment;
    std::string configHome;  // within the test's folder
    std::string dataHome;
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME=\"$PWD/config\" XDG_DATA_HOME=\"$PWD/data\"", "config", "data"},
      {"HOME=\"$PWD/home\" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME", "home/.config",
       "home/.local/share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    TempFolder folder;
    // A space and $1 in the path test the quoting of the autostart entry.
    const std::string settings = SavedProject(folder, "saved projects/p $1.usri");
    const std::string inFolder = "cd '" + folder.Path() + "' && " + c.environment + " " + kTovl;
    const std::string entry = folder.Path() + c.configHome + "/autostart/tovl-watch.desktop";

    const Finished install =
        RunProgram(folder, inFolder + " install-desktop --watch 'saved projects/p $1.usri'");
    EXPECT_EQ(install.status, 0) << install.err;
    EXPECT_TRUE(install.out.ends_with("/tovl.desktop\nWrote " + entry + "\n")) << install.out;
    // desktop-file-validate must exit 0 and print nothing at all.
    const Finished valid = RunProgram(folder, "desktop-file-validate '" + entry + "'");
    EXPECT_EQ(valid.status, 0);
    EXPECT_EQ(valid.out + valid.err, "");
    const std::string exec = "\nExec=\"" + kTovl + "\" watch --log \"" + folder.Path() +
                             c.dataHome + "/TOVL/watch.log\" \"" + folder.Path() +
                             "saved projects/p \\\\$1.usri\"\n";
    EXPECT_NE(ReadBytes(entry).find(exec), std::string::npos) << ReadBytes(entry);

    // --no-watch still writes tovl.desktop; only the autostart entry is removed.
    const Finished remove = RunProgram(folder, inFolder + " install-desktop --no-watch");
    EXPECT_EQ(remove.status, 0) << remove.err;
    EXPECT_TRUE(remove.out.ends_with("/tovl.desktop\nRemoved " + entry + "\n")) << remove.out;
    EXPECT_FALSE(std::filesystem::exists(entry));
    // Removing what is not there is no failure.
    EXPECT_EQ(RunProgram(folder, inFolder + " install-desktop --no-watch").status, 0);
  }
}

TEST(InstallDesktop, AnAutostartEntryThatCannotRunIsRefused) {
  struct Case {
    std::string arguments;
    std::string error;
  };
  // Refused: --watch without a file, a file without --watch, a file with --no-watch, and a second
  // file that does not exist.
  const Case cases[] = {
      {"--watch", "--watch needs the settings file of at least one project"},
      {"p.usri", "settings files are named only with --watch"},
      {"--no-watch p.usri", "settings files are named only with --watch"},
      {"--watch p.usri none.usri", "Error when attempting to load settings"},
  };
  TempFolder folder;
  // p.usri exists, so in the last case only none.usri fails to load.
  SavedProject(folder, "p.usri");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Finished run =
        RunProgram(folder, "cd '" + folder.Path() +
                               "' && XDG_CONFIG_HOME=\"$PWD/config\" XDG_DATA_HOME=\"$PWD/data\" " +
                               kTovl + " install-desktop " + c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("tovl install-desktop: ")) << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    // No config folder appears after a refusal: nothing is written before the arguments are
    // checked.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "config"));
  }
}

}  // namespace
}  // namespace tovl
