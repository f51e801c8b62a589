#include "common/ReadWholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tovl {
namespace {

Status Failure(std::int32_t code) { return Status(code, std::strerror(errno != 0 ? errno : EIO)); }

}  // namespace

Status ReadWholeFile(const std::string& path, std::string& content) {
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                              &std::fclose);
  if (!file) return Failure(kFileCannotOpen);
  char block[65536];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file.get())) > 0) content.append(block, got);
  return std::ferror(file.get()) ? Failure(kFileReadError) : Status();
}

}  // namespace tovl
