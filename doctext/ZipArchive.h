#pragma once
// Reading one entry of a zip archive into memory.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Status.h"

typedef struct zip zip_t;

namespace tovl {

struct ZipLibrary;

// The codes of the archive's failures.
inline constexpr std::int32_t kZipFailed = 1;  // cannot be opened or read; the reason in the text
inline constexpr std::int32_t kZipChecksumError =
    2;  // the entry was read whole; its CRC does not match

class ZipArchive {
 public:
  ZipArchive() = default;
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Opens the archive for reading; kZipFailed when it cannot be opened or is not a zip archive
  // (a truncated one included).
  Status Open(const std::string& path);

  // The uncompressed size the archive records for the entry (matched exactly, case included), or
  // nullopt when there is no such entry. The record is the archive's word, not a promise.
  std::optional<std::uint64_t> RecordedSize(std::string_view name);

  // Inflates the entry into `data`, never more than maxBytes of it whatever the record says.
  // kZipChecksumError: the whole entry was read and its CRC does not match; `data` holds it.
  // kZipFailed: the entry could not be read.
  Status ReadEntry(std::string_view name, std::uint64_t maxBytes, std::string& data);

 private:
  const ZipLibrary* zip_ = nullptr;
  zip_t* archive_ = nullptr;
};

}  // namespace tovl
