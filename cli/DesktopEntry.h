#pragma once
// tovl install-desktop: puts the windows program into the desktop's menu of the person, as a
// desktop entry with the program's icon under the per-user data folder.
#include <string>

namespace tovl {

// The desktop entry that starts the windows program at programPath (the file system's bytes).
std::string DesktopEntry(const std::string& programPath);

// Writes applications/tovl.desktop and icons/hicolor/scalable/apps/tovl.svg into the per-user
// data folder; exit status 0 when both are written.
int InstallDesktopCommand();

}  // namespace tovl
