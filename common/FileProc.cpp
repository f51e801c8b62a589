#include "common/FileProc.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <thread>

namespace tovl {
namespace {

namespace fs = std::filesystem;

constexpr int kDeleteAttempts = 4;
constexpr std::chrono::milliseconds kDeleteRetryInterval{500};

// Whether the name is there for DeleteFile: a link, whatever it points to, or anything else
// that is not a folder.
bool NameIsThere(const std::string& path) {
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(path, ignored);
  return fs::is_symlink(status) || (fs::exists(status) && !fs::is_directory(status));
}

}  // namespace

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  return fs::exists(status) && !fs::is_directory(status);
}

int OpenWithoutWaiting(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool IsNameOf(const std::string& path, int fd) {
  struct stat named {};
  struct stat held {};
  return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
         named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

void BlockingWait(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

bool DeleteFile(const std::string& path, const DeleteRetryWait& wait) {
  if (path.empty() || !NameIsThere(path)) return true;
  // Never through a link: a link goes itself, and what it points to keeps its permissions.
  std::error_code ignored;
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow,
                  ignored);
  for (int attempt = 1;; ++attempt) {
    std::error_code ec;
    if (fs::remove(path, ec) || !NameIsThere(path)) return true;
    if (attempt == kDeleteAttempts) return false;
    wait(kDeleteRetryInterval);
  }
}

}  // namespace tovl
