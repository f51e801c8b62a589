#pragma once
// A full disk, as far as this process can tell: while a FileSizeLimit lives, a write that would
// make a file larger than its bytes fails (EFBIG) as a write to a full disk does (ENOSPC).
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace tovl {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int);
};

}  // namespace tovl
