#include "common/MappedFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/FileProc.h"

namespace tovl {

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(data_, size_);
  if (fd_ >= 0) ::close(fd_);
}

int MappedFile::Map(const std::string& path) {
  const int fd = OpenWithoutWaiting(path);
  if (fd < 0) return errno;
  fd_ = fd;
  struct stat status {};
  int error = ::fstat(fd, &status) != 0 ? errno
              : S_ISDIR(status.st_mode)  ? EISDIR
              : !S_ISREG(status.st_mode) ? ENODEV
                                         : 0;
  if (error == 0 && status.st_size > 0) {
    size_ = static_cast<std::size_t>(status.st_size);
    void* data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (data == MAP_FAILED) {
      error = errno;
      size_ = 0;
    } else {
      data_ = data;
    }
  }
  return error;
}

std::size_t MappedFile::ReadAt(std::uint64_t offset, void* into, std::size_t count) const {
  const ssize_t got = ::pread(fd_, into, count, static_cast<off_t>(offset));
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

}  // namespace tovl
