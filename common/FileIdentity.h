#pragma once
// What tells one state of a file on disk from another without reading it: its device, inode, size
// and modification time. Another file renamed to its name, or the file written again in place,
// has another identity.
#include <sys/stat.h>

#include <optional>
#include <string>

namespace tovl {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  static FileIdentity Of(const struct stat& status);
  // The identity of the file the path names now, through links; nullopt when there is none.
  static std::optional<FileIdentity> AtPath(const std::string& path);

  bool operator==(const FileIdentity& other) const;
};

// Whether two modification times are the same, to the nanosecond.
bool SameTime(const timespec& one, const timespec& other);

}  // namespace tovl
