/*
 * Folder services over std::filesystem and POSIX calls. The trailing-slash helpers normalise
 * paths, and IsInFolder and CountFilesInTree rely on that. The per-user folders come from the XDG
 * variables or from $HOME. DeleteFolder can widen owner permissions before remove_all.
 * MakeTempFolder claims numbered folders in the system temporary folder, one mkdir attempt per
 * name.
 */
#include "common/Folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/DiskProc.h"

namespace tovl {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxTempFolders = 999;
constexpr mode_t kTempFolderMode = 0700;

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot fail here, because a non-blank character was already found.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Lets the owner change every folder of the tree, so that everything in it can be removed.
void MakeFoldersChangeable(const std::string& folder) {
  constexpr auto kOwnerAll = fs::perms::owner_all;
  std::error_code ignored;
  // Errors are ignored throughout, so a folder whose permissions cannot change is left for
  // remove_all to report.
  fs::permissions(folder, kOwnerAll, fs::perm_options::add, ignored);
  for (fs::recursive_directory_iterator it(folder, ignored), end; it != end;
       it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), kOwnerAll, fs::perm_options::add, ignored);
    }
  }
}

}  // namespace

namespace {

// The folder an XDG variable names when it is an absolute path, else `belowHome` in $HOME.
std::string UserFolder(const char* variable, const char* belowHome) {
  const char* named = std::getenv(variable);
  // A relative value in the variable is ignored, and $HOME is used instead.
  if (named != nullptr && named[0] == '/') return named;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + belowHome;
  return "";
}

}  // namespace

std::string DataHome() { return UserFolder("XDG_DATA_HOME", "/.local/share"); }

std::string ConfigHome() { return UserFolder("XDG_CONFIG_HOME", "/.config"); }

bool FolderExists(std::string_view path) {
  const std::string_view trimmed = TrimBlanks(path);
  std::error_code ec;
  return !trimmed.empty() && fs::is_directory(fs::path(trimmed), ec);
}

void AddTrailingBackslash(std::string& path) {
  if (path.empty()) return;
  // "/a//" becomes "/a/"; for "/" the search finds nothing, npos + 1 wraps to 0, everything is
  // erased, and "/" is appended again.
  path.erase(path.find_last_not_of('/') + 1);
  path += '/';
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

void StripTrailingBackslash(std::string& path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
}

bool IsInFolder(std::string path, std::string folder, bool strict) {
  AddTrailingBackslash(path);
  AddTrailingBackslash(folder);
  // Both paths end in "/", so "/ab" is not inside "/a": "/ab/" does not start with "/a/".
  return path.starts_with(folder) && !(strict && path == folder);
}

Status DeleteFolder(std::string folder, bool force) {
  // With no trailing "/", a link to a folder is seen as the link itself, so force leaves its
  // target's permissions alone and remove_all removes only the link.
  StripTrailingBackslash(folder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Status::FromErrorNumber(ec ? ec.value() : ENOTDIR);
  if (force && !fs::is_symlink(folder, ec)) MakeFoldersChangeable(folder);
  fs::remove_all(folder, ec);
  return ec ? Status::FromErrorNumber(ec.value()) : Status();
}

std::string GetAppDataFilePath(std::string_view fileName, std::string_view makerFolder) {
  std::string folder = DataHome();
  if (folder.empty()) return "";
  AddTrailingBackslash(folder);
  folder += makerFolder;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder + "/" + std::string(fileName);
}

std::string MakeTempFolder(std::string_view prefix, bool trailingBackslash) {
  std::string base = FirstFixedDrive();
  if (base.empty()) return "";
  AddTrailingBackslash(base);
  for (int n = 1; n <= kMaxTempFolders; ++n) {
    char number[4];
    // The buffer holds three digits and the terminating NUL, which is enough for every n up to
    // 999.
    std::snprintf(number, sizeof number, "%03d", n);
    std::string candidate = base + std::string(prefix) + number;
    // mkdir creates the folder and tests for it in one step. EEXIST moves on to the next number,
    // and any other error gives up with "".
    if (::mkdir(candidate.c_str(), kTempFolderMode) == 0) {
      if (trailingBackslash) candidate += '/';
      return candidate;
    }
    if (errno != EEXIST) return "";
  }
  return "";
}

}  // namespace tovl
