#include "common/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace tovl {

namespace {

std::string FindProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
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

}  // namespace tovl
