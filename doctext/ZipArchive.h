#pragma once
// Reading one entry of a zip archive into memory.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

typedef struct zip zip_t;

namespace tovl {

struct ZipLibrary;

enum class ZipRead { OK, ChecksumError, Failed };

class ZipArchive {
 public:
  ZipArchive() = default;
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Opens the archive for reading; false with the reason in `error` when it cannot be opened or
  // is not a zip archive (a truncated one included).
  bool Open(const std::string& path, std::string& error);

  // The uncompressed size the archive records for the entry (matched exactly, case included), or
  // nullopt when there is no such entry. The record is the archive's word, not a promise.
  std::optional<std::uint64_t> RecordedSize(std::string_view name);

  // Inflates the entry into `data`, never more than maxBytes of it whatever the record says.
  // ChecksumError: the whole entry was read and its CRC does not match; `data` holds it.
  // Failed: the entry could not be read; the reason is in `error`.
  ZipRead ReadEntry(std::string_view name, std::uint64_t maxBytes, std::string& data,
                    std::string& error);

 private:
  const ZipLibrary* zip_ = nullptr;
  zip_t* archive_ = nullptr;
};

}  // namespace tovl
