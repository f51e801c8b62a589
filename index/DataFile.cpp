#include "index/DataFile.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace tovl {
namespace {

constexpr std::size_t kWriteSize = 256 << 10;  // small enough for the copy into the file to find it in the cache

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

Status SystemError() { return Status::FromErrorNumber(errno); }

Status CloseChecked(FilePtr file) {
  return std::fclose(file.release()) == 0 ? Status() : SystemError();
}

}  // namespace

bool DataFileFits(std::int64_t lngNumWords, std::int64_t numFiles) {
  return lngNumWords * numFiles <= std::numeric_limits<std::int32_t>::max();
}

Status WriteDataFile(const std::string& path, const OccurrenceStore& store,
                     std::int32_t lngNumWords) {
  errno = 0;
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) return SystemError();
  const std::size_t rowSize = static_cast<std::size_t>(store.intNumFilesInRun());
  const std::size_t rowsPerWrite = std::max<std::size_t>(1, kWriteSize / std::max<std::size_t>(rowSize, 1));
  std::vector<std::uint8_t> buffer(rowsPerWrite * rowSize, 0);
  const auto rowAt = [&](std::size_t i) { return std::span(buffer).subspan(i * rowSize, rowSize); };
  for (std::int32_t first = 1; first <= lngNumWords;) {
    const auto rows = static_cast<std::size_t>(std::min<std::int64_t>(rowsPerWrite, lngNumWords - first + 1));
    for (std::size_t i = 0; i < rows; ++i) store.PutRow(first + static_cast<std::int32_t>(i), rowAt(i));
    if (std::fwrite(buffer.data(), rowSize, rows, file.get()) != rows) return SystemError();
    for (std::size_t i = 0; i < rows; ++i) store.ClearRow(first + static_cast<std::int32_t>(i), rowAt(i));
    first += static_cast<std::int32_t>(rows);
  }
  return CloseChecked(std::move(file));
}

Status AppendTrailer(const std::string& path, std::int32_t lngIndexFileSize) {
  errno = 0;
  FilePtr file(std::fopen(path.c_str(), "ab"));
  if (!file) return SystemError();
  const auto value = static_cast<std::uint32_t>(lngIndexFileSize);
  const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                  static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  if (std::fwrite(bytes, 1, sizeof bytes, file.get()) != sizeof bytes) return SystemError();
  return CloseChecked(std::move(file));
}

std::optional<std::int32_t> ReadTrailer(const std::string& path, std::uintmax_t length) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  unsigned char bytes[4] = {};
  if (!file || length < 4 || std::fseek(file.get(), static_cast<long>(length - 4), SEEK_SET) != 0 ||
      std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                   std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
}

}  // namespace tovl
