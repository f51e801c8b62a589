#pragma once
// A lock that processes take one at a time through a lock file: the file is made by the first
// holder and removed by each holder as it lets go, so that it is there only while someone holds
// it (or a holder was killed, and the next one takes it over).
#include <chrono>
#include <string>

namespace tovl {

class LockFile {
 public:
  LockFile() = default;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  // Lets go of the lock, if it was taken.
  ~LockFile();

  // Takes the lock of the lock file at the path, waiting up to `wait` while another holds it.
  // False with errno set when it cannot be had: EWOULDBLOCK when another still holds it, ENODEV
  // when something else than a file is in the lock file's place, or the system's error number.
  bool Take(const std::string& path, std::chrono::milliseconds wait);

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace tovl
