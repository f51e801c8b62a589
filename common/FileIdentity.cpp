/*
 * Builds a file's identity from a stat result and compares two of them. AtPath uses stat, so it
 * follows links, and equality needs device, inode, size and the nanosecond modification time all
 * to match.
 */
#include "common/FileIdentity.h"

namespace tovl {

FileIdentity FileIdentity::Of(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

std::optional<FileIdentity> FileIdentity::AtPath(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return Of(status);
}

bool FileIdentity::operator==(const FileIdentity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         SameTime(modified, other.modified);
}

bool SameTime(const timespec& one, const timespec& other) {
  return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

}  // namespace tovl
