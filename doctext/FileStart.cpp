/*
 * Reads up to `count` bytes from the start of a regular file. It reports whether the path names
 * something other than a folder, and the error number of any failure. On success it keeps the
 * unbuffered stream open for further reads.
 */
#include "doctext/FileStart.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace tovl {

FileStart ReadFileStart(const std::string& path, std::size_t count) {
  FileStart start;
  struct stat status {};
  // A missing path or a folder returns with `exists` false.
  if (::stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return start;
  start.exists = true;
  if (!S_ISREG(status.st_mode)) {
    // A pipe, socket or device: opening one could wait forever for a writer.
    start.errorNumber = ENODEV;
    return start;
  }
  errno = 0;
  start.rest.reset(std::fopen(path.c_str(), "rb"));
  if (!start.rest) {
    // Falls back to EIO when fopen leaves errno at 0, so a failure never reads as 0.
    start.errorNumber = errno != 0 ? errno : EIO;
    return start;
  }
  std::setvbuf(start.rest.get(), nullptr, _IONBF, 0);
  start.length = static_cast<std::uintmax_t>(status.st_size);
  // Capped at the file's length: a count of 16 on a 10-byte file reads 10 bytes.
  start.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(count, start.length)));
  const std::size_t got = std::fread(start.bytes.data(), 1, start.bytes.size(), start.rest.get());
  // A short read without ferror is end of file, not a failure; the bytes got are kept either way.
  if (got < start.bytes.size() && std::ferror(start.rest.get())) {
    start.errorNumber = errno != 0 ? errno : EIO;
    start.rest.reset();
  }
  start.bytes.resize(got);
  return start;
}

}  // namespace tovl
