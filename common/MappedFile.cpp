/*
 * Maps a whole open file read-only and private, populating its pages at once, and unmaps it on
 * destruction; an empty file is not mapped and Bytes stays empty.
 */
#include "common/MappedFile.h"

#include <sys/mman.h>

#include <cerrno>

#include "common/StagedFile.h"

namespace tovl {

MappedFile::~MappedFile() {
  if (data_ != nullptr) ::munmap(data_, size_);
}

int MappedFile::Map(const InputFile& file) {
  const auto size = static_cast<std::size_t>(file.Status().st_size);
  if (size == 0) return 0;
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Descriptor(), 0);
  if (data == MAP_FAILED) return errno;
  data_ = data;
  size_ = size;
  return 0;
}

}  // namespace tovl
