#include "common/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "common/FileProc.h"

namespace tovl {
namespace {

constexpr std::chrono::milliseconds kRetryInterval{10};
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask

}  // namespace

LockFile::~LockFile() {
  if (fd_ < 0) return;
  // The name goes while the lock is held; whoever waited on this file finds it gone and makes
  // a new one.
  ::unlink(path_.c_str());
  ::close(fd_);
}

bool LockFile::Take(const std::string& path, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Read and write, as a lock over a network file system needs; never through a link, never
    // waiting for a pipe.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
      ::close(fd);
      errno = ENODEV;
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (IsNameOf(path, fd)) {
        fd_ = fd;
        path_ = path;
        return true;
      }
      ::close(fd);  // its holder let go of it meanwhile and removed it: a new one is made
      continue;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      errno = error;
      return false;
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
}

}  // namespace tovl
