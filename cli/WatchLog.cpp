#include "cli/WatchLog.h"

#include <filesystem>
#include <system_error>

#include "common/ReadWholeFile.h"
#include "common/WriteWholeFile.h"

namespace tovl {
namespace {

// The text from the start of its `keptLines`-th line counted from the end.
std::string_view LastLines(std::string_view text, std::size_t keptLines) {
  std::size_t from = text.size();
  // The text ends with a line end: the search for the kept first line starts before it.
  for (std::size_t seen = 0; seen < keptLines; ++seen) {
    if (from < 2) return text;
    const std::size_t lineEnd = text.rfind('\n', from - 2);
    if (lineEnd == std::string_view::npos) return text;
    from = lineEnd + 1;
  }
  return text.substr(from);
}

}  // namespace

Status AppendToLog(const std::string& path, std::string_view line, std::size_t keptLines) {
  std::string log;
  const Status read = ReadWholeFile(path, log);
  if (!read.Ok() && read.Code() != kFileCannotOpen) return read;
  std::error_code ignored;  // a folder that cannot be made shows when the file is written
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  if (!log.empty() && log.back() != '\n') log += '\n';
  log.append(line).append("\n");
  return WriteWholeFile(path, LastLines(log, keptLines));
}

}  // namespace tovl
