/*
 * Counts the listed files that are gone or were modified after the index file, joining each name
 * to the top folder to look it up.
 */
#include "search/ChangedFiles.h"

namespace tovl {

namespace {

// Seconds decide first and nanoseconds only on a tie, so equal times do not count as later.
bool IsLater(const timespec& one, const timespec& other) {
  return one.tv_sec != other.tv_sec ? one.tv_sec > other.tv_sec : one.tv_nsec > other.tv_nsec;
}

}  // namespace

std::int32_t CountChangedFiles(const ChangedFilesCheck& check) {
  std::int32_t changed = 0;
  std::string path = check.topFolder;
  for (const std::string& file : check.files) {
    path.resize(check.topFolder.size());
    path += file;
    const std::optional<FileIdentity> now = FileIdentity::AtPath(path);
    if (!now || IsLater(now->modified, check.indexFile.modified)) ++changed;
  }
  return changed;
}

}  // namespace tovl
