/*
 * Reads zip entries through the libzip functions that LoadZipLibrary loads at run time. Open loads
 * the library and keeps the table in zip_, and RecordedSize and ReadEntry call through it, so they
 * need an Open that succeeded. ZipEntryFile closes an opened entry through the same table on every
 * return from ReadEntry.
 */
#include "doctext/ZipArchive.h"

#include <algorithm>

#include "doctext/ZipLibrary.h"

namespace tovl {
namespace {

constexpr std::uint64_t kChunk = 1 << 16;

class ZipEntryFile {
 public:
  ZipEntryFile(const ZipLibrary& zip, zip_file_t* file) : zip_(zip), file_(file) {}
  ~ZipEntryFile() {
    if (file_ != nullptr) zip_.fclose(file_);
  }
  ZipEntryFile(const ZipEntryFile&) = delete;
  ZipEntryFile& operator=(const ZipEntryFile&) = delete;
  zip_file_t* get() const { return file_; }

 private:
  const ZipLibrary& zip_;
  zip_file_t* file_;
};

}  // namespace

// Only archive_ is tested: after a failed Open zip_ may be null, but then archive_ is null too.
ZipArchive::~ZipArchive() {
  if (archive_ != nullptr) zip_->discard(archive_);
}

Status ZipArchive::Open(const std::string& path) {
  if (const Status loaded = LoadZipLibrary(zip_); !loaded.Ok()) {
    return Status(kZipFailed, loaded.Text());
  }
  int code = 0;
  archive_ = zip_->open(path.c_str(), ZIP_RDONLY, &code);
  if (archive_ != nullptr) return {};
  // zip_open reports only an error code, which is wrapped in a zip_error_t to get its text and
  // then released.
  zip_error_t zipError;
  zip_->errorInitWithCode(&zipError, code);
  std::string error = zip_->errorStrerror(&zipError);
  zip_->errorFini(&zipError);
  return Status(kZipFailed, error);
}

std::optional<std::uint64_t> ZipArchive::RecordedSize(std::string_view name) {
  zip_stat_t stat;
  zip_->statInit(&stat);
  // A missing entry and an entry whose stat lacks a size both give nullopt.
  if (zip_->stat(archive_, std::string(name).c_str(), 0, &stat) != 0 ||
      (stat.valid & ZIP_STAT_SIZE) == 0) {
    return std::nullopt;
  }
  return stat.size;
}

Status ZipArchive::ReadEntry(std::string_view name, std::uint64_t maxBytes, std::string& data) {
  data.clear();
  const ZipEntryFile file(*zip_, zip_->fopen(archive_, std::string(name).c_str(), 0));
  if (file.get() == nullptr) return Status(kZipFailed, zip_->strerror(archive_));
  // Reads at most 64 KiB at a time and never past maxBytes: with maxBytes 100000 the requests are
  // 65536 and then 34464. An entry longer than maxBytes ends here with its first maxBytes bytes
  // and an OK status.
  while (data.size() < maxBytes) {
    const std::uint64_t want = std::min(kChunk, maxBytes - data.size());
    const std::size_t had = data.size();
    data.resize(had + want);
    const zip_int64_t got = zip_->fread(file.get(), data.data() + had, want);
    if (got < 0) {
      data.resize(had);
      // The string shrinks back to the bytes read before the failing call, so on a CRC mismatch
      // data keeps them.
      if (zip_->errorCodeZip(zip_->fileGetError(file.get())) == ZIP_ER_CRC) {
        return Status(kZipChecksumError, zip_->fileStrerror(file.get()));
      }
      return Status(kZipFailed, zip_->fileStrerror(file.get()));
    }
    data.resize(had + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return {};
}

}  // namespace tovl
