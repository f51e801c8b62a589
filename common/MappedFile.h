#pragma once
// A whole file, opened for reading, mapped into memory, its pages mapped at once. Reads of a few
// bytes here and there go to the open file instead, which costs less than the first touch of a
// page of the mapping.
#include <cstddef>
#include <string_view>

namespace tovl {

class InputFile;

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  // Maps the whole of an open file, which must stay open while the mapping is read; 0, or the
  // system's error number.
  int Map(const InputFile& file);
  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tovl
