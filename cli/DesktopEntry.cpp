/*
 * Builds the text of a menu entry for the windows program and of an autostart entry that runs
 * watch with a log file and settings files. It writes these, with the program's icon, into the
 * per-user data and settings folders. InstallDesktopCommand checks the options, then the folders,
 * then (for --watch) that every settings file loads, all before writing anything. The icon and the
 * menu entry are written in that order, and the autostart step runs only when both succeeded. Each
 * refusal or failed write prints one line on stderr and gives exit status 1.
 */
#include "cli/DesktopEntry.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/Arguments.h"
#include "cli/IndexCommands.h"
#include "cli/Print.h"
#include "cli/StartWindows.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramFolder.h"
#include "common/ProgramTextNumbers.h"
#include "common/ReadWholeFile.h"
#include "common/WriteWholeFile.h"
#include "modules/ProgramTextLoad.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIconFile = "tovl.svg";
constexpr const char* kAutostartFile = "autostart/tovl-watch.desktop";
constexpr const char* kWatchLogFile = "watch.log";

// A path as one quoted argument of an Exec key: the characters that are special inside quotes
// are escaped with a backslash, then the value's own escapes are applied (a backslash itself is
// written twice), and "%" is doubled, as field codes begin with it.
std::string QuotedExecArgument(const std::string& path) {
  std::string quoted = "\"";
  for (const char c : path) {
    switch (c) {
      case '"':
      case '`':
      case '$':
        // Inside quotes the escape is one backslash, which the value's own escaping doubles, so a
        // path a"b is written as "a\\"b".
        quoted += "\\\\";
        quoted += c;
        break;
      // One backslash becomes four: escaped once for the quotes, then each of the two doubled for
      // the value.
      case '\\': quoted += "\\\\\\\\"; break;
      // A doubled percent sign is read back as one literal percent sign instead of a field code.
      case '%': quoted += "%%"; break;
      // Control characters are written as the value's escapes, so the path stays on the one Exec
      // line.
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      case '\r': quoted += "\\r"; break;
      default: quoted += c;
    }
  }
  return quoted + "\"";
}

bool WriteFile(const fs::path& path, const std::string& content) {
  std::error_code error;
  // The folder is made first; its own failure is not told, since the write then fails and reports
  // the path.
  fs::create_directories(path.parent_path(), error);
  if (WriteWholeFile(path, content).Ok()) {
    std::printf("Wrote %s\n", path.c_str());
    return true;
  }
  std::fprintf(stderr, "tovl install-desktop: cannot write %s\n", path.c_str());
  return false;
}

int Refuse(const std::string& text) {
  std::fprintf(stderr, "tovl install-desktop: %s\n", text.c_str());
  return 1;
}

// What --watch and --no-watch ask of the autostart entry.
enum class Autostart { Leave, Write, Remove };

// The settings files as absolute paths, each of a project that loads; the refusal of the first
// one that does not goes into `refusal`.
std::vector<std::string> WatchedProjects(const std::vector<std::string>& files,
                                         std::string& refusal) {
  std::vector<std::string> absolute;
  for (const std::string& file : files) {
    IndexProject project;
    // The first project that does not load ends the loop with an empty result, so an entry never
    // names only some of the files.
    if (const std::string why = LoadSavedProject(file, project); !why.empty()) {
      refusal = TerminalText(why);
      return {};
    }
    std::error_code error;
    // Absolute, normalized paths still name the same files when the session starts the watch from
    // another working folder.
    absolute.push_back(fs::absolute(file, error).lexically_normal());
  }
  return absolute;
}

bool RemoveFile(const fs::path& path) {
  std::error_code error;
  // A file that is not there is no error, since remove then returns false with no error set;
  // --no-watch succeeds when there was nothing to remove.
  if (fs::remove(path, error)) std::printf("Removed %s\n", path.c_str());
  if (!error) return true;
  std::fprintf(stderr, "tovl install-desktop: cannot remove %s: %s\n", path.c_str(),
               error.message().c_str());
  return false;
}

}  // namespace

std::string WatchAutostartEntry(const std::string& programPath, const std::string& logPath,
                                const std::vector<std::string>& settingsFiles) {
  std::string exec =
      QuotedExecArgument(programPath) + " watch --log " + QuotedExecArgument(logPath);
  for (const std::string& file : settingsFiles) exec.append(" ").append(QuotedExecArgument(file));
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Quorvex File Search index watch\n"
         "Comment=Keep the indexes of saved projects current\n"
         "Exec=" +
         exec +
         "\n"
         "Icon=tovl\n"
         "Terminal=false\n"
         "NoDisplay=true\n";
}

std::string DesktopEntry(const std::string& programPath) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Quorvex File Search\n"
         "GenericName=Document Search\n"
         "Comment=Index a folder tree of documents and search it\n"
         "Keywords=search;find;index;documents;full-text;\n"
         "Exec=" +
         QuotedExecArgument(programPath) +
         "\n"
         "Icon=tovl\n"
         "Terminal=false\n"
         "StartupNotify=true\n"
         "Categories=Utility;FileTools;\n";
}

int InstallDesktopCommand(Host& host, int argc, char** argv) {
  Arguments args(argc, argv);
  const bool watch = args.Flag("--watch");
  const bool noWatch = args.Flag("--no-watch");
  std::string error;
  const std::vector<std::string> files = args.Rest(error);
  if (!error.empty()) return Refuse(error);
  // Settings files and --watch must come together; either one without the other is refused.
  if (watch && files.empty())
    return Refuse("--watch needs the settings file of at least one project");
  if (!watch && !files.empty()) return Refuse("settings files are named only with --watch");
  // When both flags are given, --watch wins.
  const Autostart autostart = watch     ? Autostart::Write
                              : noWatch ? Autostart::Remove
                                        : Autostart::Leave;

  const fs::path dataHome = DataHome();
  if (dataHome.empty()) return Refuse(std::string(kNoDataFolder));
  const fs::path configHome = ConfigHome();
  // The settings folder is needed only when the autostart entry is written or removed.
  if (autostart != Autostart::Leave && configHome.empty()) {
    return Refuse(
        "There is no folder for the program's settings: neither XDG_CONFIG_HOME nor "
        "HOME names one.");
  }
  std::vector<std::string> projects;
  if (autostart == Autostart::Write) {
    // Program texts are loaded only for --watch; the log folder's name below comes from them.
    if (!LoadProgramText(host, "tovl.dat")) return 1;
    std::string refusal;
    projects = WatchedProjects(files, refusal);
    if (!refusal.empty()) return Refuse(refusal);
  }
  const std::string iconPath = ProgramDataFile(kIconFile);
  std::string icon;
  // An empty icon counts as unreadable.
  if (!ReadWholeFile(iconPath, icon).Ok() || icon.empty()) {
    return Refuse("cannot read the icon " + iconPath);
  }
  // The && writes the menu entry only after the icon was written.
  const bool written = WriteFile(dataHome / "icons/hicolor/scalable/apps" / kIconFile, icon) &&
                       WriteFile(dataHome / "applications/tovl.desktop",
                                 DesktopEntry(ProgramFolder() + kWindowsProgram));
  if (!written) return 1;
  switch (autostart) {
    case Autostart::Leave: return 0;
    case Autostart::Remove: return RemoveFile(configHome / kAutostartFile) ? 0 : 1;
    case Autostart::Write: {
      const fs::path log = dataHome / GetProgramText(text::kDataFolder) / kWatchLogFile;
      return WriteFile(configHome / kAutostartFile,
                       WatchAutostartEntry(ProgramFolder() + "tovl", log, projects))
                 ? 0
                 : 1;
    }
  }
  // Reached only if autostart holds a value outside the enumeration.
  return 1;
}

}  // namespace tovl
