#pragma once
// tovl install-desktop: puts the windows program into the desktop's menu of the person, as a
// desktop entry with the program's icon under the per-user data folder, and starts tovl watch
// with the desktop session (an autostart entry) or stops doing so.
#include <string>
#include <vector>

#include "modules/Host.h"

namespace tovl {

// The desktop entry that starts the windows program at programPath (the file system's bytes).
std::string DesktopEntry(const std::string& programPath);

// The autostart entry that runs the command-line program at programPath as tovl watch, its lines
// going to logPath, with the settings files (absolute paths).
std::string WatchAutostartEntry(const std::string& programPath, const std::string& logPath,
                                const std::vector<std::string>& settingsFiles);

// tovl install-desktop [--watch FILE.usri... | --no-watch]: writes applications/tovl.desktop and
// icons/hicolor/scalable/apps/tovl.svg into the per-user data folder, and with --watch
// autostart/tovl-watch.desktop into the per-user settings folder, which --no-watch removes; exit
// status 0 when all of it is done. The program texts, which --watch needs, fail in a box of the
// host.
int InstallDesktopCommand(Host& host, int argc, char** argv);

}  // namespace tovl
