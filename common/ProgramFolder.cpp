/*
 * Finds the running program's folder once, from /proc/self/exe, and looks for data files beside it
 * or in the installed share/tovl folder.
 */
#include "common/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace tovl {

namespace {

namespace fs = std::filesystem;

std::string FindProgramFolder() {
  std::error_code error;
  // When the link cannot be read the folder is empty, so data paths are then relative to the
  // current folder.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  std::string folder = program.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

const std::string& ProgramFolder() {
  static const std::string folder = FindProgramFolder();
  return folder;
}

std::string ProgramDataFile(const std::string& programFolder, std::string_view name) {
  std::error_code error;
  const std::string beside = programFolder + std::string(name);
  if (fs::exists(beside, error)) return beside;
  const std::string installedFolder =
      (fs::path(programFolder) / "../share/tovl/").lexically_normal().string();
  // With an empty folder the installed path would be the relative "../share/tovl/", so it is tried
  // only when the folder is known.
  if (!programFolder.empty() && fs::is_directory(installedFolder, error)) {
    return installedFolder + std::string(name);
  }
  return beside;
}

std::string ProgramDataFile(std::string_view name) {
  return ProgramDataFile(ProgramFolder(), name);
}

}  // namespace tovl
