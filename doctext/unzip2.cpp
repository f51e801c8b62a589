/*
 * Reads zip entries the same way as ZipArchive.cpp, but calls the linked libzip directly and
 * reports failures as a bool or a ZipRead value, with the text in `error`. ZipEntryFile closes an
 * opened entry on every return from ReadEntry.
 */
#include "doctext/unzip2.h"

#include <zip.h>

#include <algorithm>

namespace tovl {
namespace {

constexpr std::uint64_t kChunk = 1 << 16;

class ZipEntryFile {
 public:
  explicit ZipEntryFile(zip_file_t* file) : file_(file) {}
  ~ZipEntryFile() {
    if (file_ != nullptr) zip_fclose(file_);
  }
  ZipEntryFile(const ZipEntryFile&) = delete;
  ZipEntryFile& operator=(const ZipEntryFile&) = delete;
  zip_file_t* get() const { return file_; }

 private:
  zip_file_t* file_;
};

}  // namespace

ZipArchive::~ZipArchive() {
  if (archive_ != nullptr) zip_discard(archive_);
}

// On failure archive_ stays null, so the destructor does nothing; RecordedSize and ReadEntry are
// meant to follow an Open that returned true.
bool ZipArchive::Open(const std::string& path, std::string& error) {
  int code = 0;
  archive_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (archive_ != nullptr) return true;
  zip_error_t zipError;
  zip_error_init_with_code(&zipError, code);
  error = zip_error_strerror(&zipError);
  zip_error_fini(&zipError);
  return false;
}

std::optional<std::uint64_t> ZipArchive::RecordedSize(std::string_view name) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive_, std::string(name).c_str(), 0, &stat) != 0 ||
      (stat.valid & ZIP_STAT_SIZE) == 0) {
    return std::nullopt;
  }
  return stat.size;
}

ZipRead ZipArchive::ReadEntry(std::string_view name, std::uint64_t maxBytes, std::string& data,
                              std::string& error) {
  data.clear();
  const ZipEntryFile file(zip_fopen(archive_, std::string(name).c_str(), 0));
  if (file.get() == nullptr) {
    error = zip_strerror(archive_);
    return ZipRead::Failed;
  }
  // The entry is read in requests of at most 64 KiB, capped at maxBytes. The loop stops on a zero
  // read (the entry's end) or on reaching maxBytes, and both cases return OK.
  while (data.size() < maxBytes) {
    const std::uint64_t want = std::min(kChunk, maxBytes - data.size());
    const std::size_t had = data.size();
    data.resize(had + want);
    const zip_int64_t got = zip_fread(file.get(), data.data() + had, want);
    if (got < 0) {
      data.resize(had);
      // A CRC mismatch returns ChecksumError with the bytes read before it in data, and `error` is
      // left as it was.
      if (zip_error_code_zip(zip_file_get_error(file.get())) == ZIP_ER_CRC) {
        return ZipRead::ChecksumError;
      }
      error = zip_file_strerror(file.get());
      return ZipRead::Failed;
    }
    // A short read only shrinks the string to the bytes that arrived; the loop then asks again.
    data.resize(had + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return ZipRead::OK;
}

}  // namespace tovl
