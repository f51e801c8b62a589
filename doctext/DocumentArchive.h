#pragma once
// The zip archive of an OpenDocument file or an EPUB, whose parts are read within one bound:
// together they never inflate to more than the bytes given, whatever the archive records, so a
// zip bomb costs no more than that.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Status.h"
#include "doctext/ZipArchive.h"

namespace tovl {

class DocumentArchive {
 public:
  explicit DocumentArchive(std::uint64_t maxInflated) : maxInflated_(maxInflated) {}

  // kDocumentUnreadable when the file is no readable zip archive.
  Status Open(const std::string& path);

  bool Holds(std::string_view name);

  // Inflates the part named `name` whole into `data`. kDocumentUnreadable when it is missing or
  // damaged, kDocumentTooLarge when it would pass the bound.
  Status Read(std::string_view name, std::string& data);

 private:
  ZipArchive archive_;
  std::uint64_t maxInflated_;
  std::uint64_t inflated_ = 0;
};

}  // namespace tovl
