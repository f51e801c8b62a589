/*
 * Reads a regular file whole in 64 KB blocks, appending to the caller's string and cutting it back
 * to its old length on any failure.
 */
#include "common/ReadWholeFile.h"

#include <cerrno>
#include <cstring>

#include "common/StagedFile.h"

namespace tovl {
namespace {

Status Failure(std::int32_t code, int errorNumber) {
  // strerror(0) describes success, so a zero error number is reported as EIO.
  return Status(code, std::strerror(errorNumber != 0 ? errorNumber : EIO));
}

}  // namespace

Status ReadWholeFile(const std::string& path, std::string& content) {
  InputFile file;
  if (const Status opened = file.Open(path); !opened.Ok()) {
    return Failure(kFileCannotOpen, opened.Code());
  }
  const auto tooLarge = [](std::uint64_t size) { return size > kMostWholeFileSize; };
  if (tooLarge(static_cast<std::uint64_t>(file.Status().st_size))) {
    return Failure(kFileTooLarge, EFBIG);
  }
  // The file may grow while it is read: the bound holds for what is read as well.
  const std::size_t start = content.size();
  const auto failure = [&](std::int32_t code, int errorNumber) {
    content.resize(start);
    return Failure(code, errorNumber);
  };
  char block[65536];
  for (;;) {
    const std::ptrdiff_t got = file.Read(block, sizeof block);
    if (got < 0) return failure(kFileReadError, errno);
    content.append(block, static_cast<std::size_t>(got));
    if (tooLarge(content.size() - start)) return failure(kFileTooLarge, EFBIG);
    // Read fills the whole block except at the file's end, so a short block, even one of 0 bytes,
    // ends the reading.
    if (static_cast<std::size_t>(got) < sizeof block) return {};
  }
}

}  // namespace tovl
