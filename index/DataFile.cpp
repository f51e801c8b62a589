/*
 * Writes and checks an index's data file: rows of counts taken from an OccurrenceStore, a trailer
 * appended after them, and the index file's modification time copied onto it. WriteDataFile fills
 * a buffer of whole rows, writes it, and then has the store clear those rows. AppendTrailer
 * reopens the file to add the four bytes at its end. Failures become a Status built from errno.
 */
#include "index/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace tovl {
namespace {

constexpr std::size_t kWriteSize =
    256 << 10;  // small enough for the copy into the file to find it in the cache

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

Status SystemError() { return Status::FromErrorNumber(errno); }

// Buffered bytes reach the file only at fclose, so its result is checked; release hands the FILE
// over so that the deleter does not close it a second time.
Status CloseChecked(FilePtr file) {
  return std::fclose(file.release()) == 0 ? Status() : SystemError();
}

}  // namespace

bool DataFileFits(std::int64_t lngNumWords, std::int64_t numFiles) {
  // The product is taken in 64 bits. Example: 100 files allow up to 21474836 words (2147483600),
  // and one more word gives 2147483700, above 2^31 - 1.
  return lngNumWords * numFiles <= std::numeric_limits<std::int32_t>::max();
}

Status WriteDataFile(const std::string& path, const OccurrenceStore& store,
                     std::int32_t lngNumWords) {
  // errno is cleared so that a failing fopen cannot report an errno left by an earlier call.
  errno = 0;
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) return SystemError();
  const std::size_t rowSize = static_cast<std::size_t>(store.intNumFilesInRun());
  // With 1000 files, 262144 / 1000 gives 262 rows per write and a buffer of 262000 bytes; a row
  // longer than 256 KiB still gets one row per write.
  const std::size_t rowsPerWrite =
      std::max<std::size_t>(1, kWriteSize / std::max<std::size_t>(rowSize, 1));
  std::vector<std::uint8_t> buffer(rowsPerWrite * rowSize, 0);
  const auto rowAt = [&](std::size_t i) { return std::span(buffer).subspan(i * rowSize, rowSize); };
  for (std::int32_t first = 1; first <= lngNumWords;) {
    const auto rows =
        static_cast<std::size_t>(std::min<std::int64_t>(rowsPerWrite, lngNumWords - first + 1));
    for (std::size_t i = 0; i < rows; ++i)
      store.PutRow(first + static_cast<std::int32_t>(i), rowAt(i));
    if (std::fwrite(buffer.data(), rowSize, rows, file.get()) != rows) return SystemError();
    // ClearRow runs only after fwrite has taken every row of the batch.
    for (std::size_t i = 0; i < rows; ++i)
      store.ClearRow(first + static_cast<std::int32_t>(i), rowAt(i));
    first += static_cast<std::int32_t>(rows);
  }
  return CloseChecked(std::move(file));
}

std::array<char, 4> Trailer(std::int32_t lngIndexFileSize) {
  // Going through uint32 keeps a negative size's two's-complement bytes, written low byte first:
  // 0x01020304 gives 04 03 02 01.
  const auto value = static_cast<std::uint32_t>(lngIndexFileSize);
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

Status AppendTrailer(const std::string& path, std::int32_t lngIndexFileSize) {
  errno = 0;
  FilePtr file(std::fopen(path.c_str(), "ab"));
  if (!file) return SystemError();
  const std::array<char, 4> bytes = Trailer(lngIndexFileSize);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return SystemError();
  return CloseChecked(std::move(file));
}

std::optional<std::int32_t> ReadTrailer(const InputFile& file) {
  unsigned char bytes[4] = {};
  // The length is the size the file had when it was opened, and a file shorter than 4 bytes has no
  // trailer.
  const off_t length = file.Status().st_size;
  if (length < 4 || file.ReadAt(static_cast<std::uint64_t>(length - 4),
                                reinterpret_cast<char*>(bytes), sizeof bytes) != sizeof bytes) {
    return std::nullopt;
  }
  // The bytes are put back together low byte first, the inverse of Trailer.
  return static_cast<std::int32_t>(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                   std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
}

Status GiveIndexFileTime(const std::string& dataPath, const timespec& indexFileTime) {
  // UTIME_OMIT leaves the access time as it is, so only the modification time is set.
  // AT_SYMLINK_NOFOLLOW sets a symbolic link's own time rather than its target's.
  const timespec times[2] = {{0, UTIME_OMIT}, indexFileTime};
  return ::utimensat(AT_FDCWD, dataPath.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? Status()
                                                                                  : SystemError();
}

Status GiveIndexFileTime(const std::string& dataPath, const std::string& indexPath) {
  struct stat index {};
  // stat follows links, so the time taken is that of the file the index path leads to.
  if (::stat(indexPath.c_str(), &index) != 0) return SystemError();
  return GiveIndexFileTime(dataPath, index.st_mtim);
}

}  // namespace tovl
