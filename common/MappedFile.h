#pragma once
// A whole file mapped into memory for reading, its pages mapped at once, and kept open for
// reads of a few bytes here and there, which cost less than the first touch of a page of the
// mapping.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tovl {

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // Maps a regular file, never waiting for a pipe or a device in its place; 0, or the system's
  // error number (EISDIR for a folder, ENODEV for any other file that is not a regular one).
  int Map(const std::string& path);
  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }
  // Reads up to `count` bytes at `offset` from the file; how many it read.
  std::size_t ReadAt(std::uint64_t offset, void* into, std::size_t count) const;

 private:
  int fd_ = -1;
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tovl
