#include "cli/DesktopEntry.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/StartWindows.h"
#include "common/Folder.h"
#include "common/ProgramFolder.h"
#include "common/ReadWholeFile.h"
#include "common/WriteWholeFile.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIconFile = "tovl.svg";

// A path as one quoted argument of an Exec key: the characters that are special inside quotes
// are escaped with a backslash, then the value's own escapes are applied (a backslash itself is
// written twice), and "%" is doubled, as field codes begin with it.
std::string QuotedExecArgument(const std::string& path) {
  std::string quoted = "\"";
  for (const char c : path) {
    switch (c) {
      case '"':
      case '`':
      case '$': quoted += "\\\\"; quoted += c; break;
      case '\\': quoted += "\\\\\\\\"; break;
      case '%': quoted += "%%"; break;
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
  fs::create_directories(path.parent_path(), error);
  if (WriteWholeFile(path, content).Ok()) {
    std::printf("Wrote %s\n", path.c_str());
    return true;
  }
  std::fprintf(stderr, "tovl install-desktop: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

std::string DesktopEntry(const std::string& programPath) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Quorvex File Search\n"
         "GenericName=Document Search\n"
         "Comment=Index a folder tree of documents and search it\n"
         "Keywords=search;find;index;documents;full-text;\n"
         "Exec=" + QuotedExecArgument(programPath) + "\n"
         "Icon=tovl\n"
         "Terminal=false\n"
         "StartupNotify=true\n"
         "Categories=Utility;FileTools;\n";
}

int InstallDesktopCommand() {
  const fs::path dataHome = DataHome();
  if (dataHome.empty()) {
    std::fprintf(stderr, "tovl install-desktop: %s\n", std::string(kNoDataFolder).c_str());
    return 1;
  }
  const std::string iconPath = ProgramDataFile(kIconFile);
  std::string icon;
  if (!ReadWholeFile(iconPath, icon).Ok() || icon.empty()) {
    std::fprintf(stderr, "tovl install-desktop: cannot read the icon %s\n", iconPath.c_str());
    return 1;
  }
  const bool written =
      WriteFile(dataHome / "icons/hicolor/scalable/apps" / kIconFile, icon) &&
      WriteFile(dataHome / "applications/tovl.desktop",
                DesktopEntry(ProgramFolder() + kWindowsProgram));
  return written ? 0 : 1;
}

}  // namespace tovl
