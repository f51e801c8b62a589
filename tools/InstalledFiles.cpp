// Writes the files an installation adds around the programs, from the program's own
// descriptions, into the folder given: the manual page tovl.1 (and tovl-desktop.1, which points
// to it), the bash completion tovl.bash and the desktop entry tovl.desktop. The build runs it;
// DATA_FOLDER is where the installed program keeps its data files ("/usr/share/tovl").
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/BashCompletion.h"
#include "cli/DesktopEntry.h"
#include "cli/ManualPage.h"
#include "cli/StartWindows.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  file.close();
  if (!file) std::fprintf(stderr, "tovl_installed_files: cannot write %s\n", path.c_str());
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: tovl_installed_files FOLDER DATA_FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const bool written = Write(folder / "tovl.1", tovl::ManualPage(argv[2])) &&
                       Write(folder / "tovl-desktop.1", ".so man1/tovl.1\n") &&
                       Write(folder / "tovl.bash", tovl::BashCompletion()) &&
                       // Found on the PATH, wherever the package puts the programs.
                       Write(folder / "tovl.desktop", tovl::DesktopEntry(tovl::kWindowsProgram));
  return written ? 0 : 1;
}
