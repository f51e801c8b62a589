#pragma once
// A whole file mapped into memory for reading, its pages taken in at once.
#include <cstddef>
#include <string>
#include <string_view>

namespace tovl {

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // Maps a file (not a folder); 0, or the system's error number.
  int Map(const std::string& path);
  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tovl
