/*
 * Tells a DOCX document by its lower-cased extension and by the zip signature at the start of the
 * file's first bytes.
 */
#include "doctext/DocxDetect.h"

#include <string_view>

#include "doctext/FileExtension.h"
#include "doctext/FileStart.h"

namespace tovl {

std::int16_t IsZipFile(const std::string& path) {
  constexpr std::size_t kBytesRead = 16;
  constexpr std::size_t kBytesNeeded = 10;
  constexpr std::string_view kZipSignature("PK\x03\x04", 4);
  const FileStart start = ReadFileStart(path, kBytesRead);
  if (!start.exists) return -1;
  // A read that failed, or one that got fewer than 10 bytes, counts as not a zip archive.
  if (start.errorNumber != 0 || start.bytes.size() < kBytesNeeded) return 0;
  return start.bytes.starts_with(kZipSignature) ? 1 : 0;
}

// The extension is tested first, so only files named *.docx are opened.
bool IsDocxFile(const std::string& path) {
  return FileExtension(path) == "docx" && IsZipFile(path) == 1;
}

}  // namespace tovl
