#include "doctext/StandardFileTextAccess.h"

#include <memory>

#include "doctext/DocxDetect.h"
#include "doctext/LineReader.h"

namespace tovl {

namespace {

constexpr std::size_t kHeadBlockSize = 16 * 1024;

std::optional<NextLine> OpenLines(const std::string& path, std::string& error) {
  auto reader = std::make_shared<LineReader>(kHeadBlockSize);
  error = reader->Open(path);
  if (!error.empty()) return std::nullopt;
  return NextLine([reader](std::string& line) { return reader->ReadLine(line); });
}

}  // namespace

const FileTextAccess& StandardFileTextAccess() {
  static const FileTextAccess access{IsDocxFile, OpenLines};
  return access;
}

}  // namespace tovl
