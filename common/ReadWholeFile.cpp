#include "common/ReadWholeFile.h"

#include <cstdio>
#include <memory>

namespace tovl {

ReadResult ReadWholeFile(const std::string& path, std::string& content) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                              &std::fclose);
  if (!file) return ReadResult::CannotOpen;
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) content.append(block, got);
  return std::ferror(file.get()) ? ReadResult::ReadError : ReadResult::Read;
}

}  // namespace tovl
