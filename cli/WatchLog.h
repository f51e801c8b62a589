#pragma once
// The log file of a tovl watch started with the desktop session: its lines appended, only the
// last ones kept, so that it never grows.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/Status.h"

namespace tovl {

// The lines a watch log keeps.
inline constexpr std::size_t kWatchLogLines = 1000;

// Appends `line` (without its line end) to the log file at `path`, made with its folder when
// missing, and keeps its last `keptLines` lines. The file is written whole, as WriteWholeFile
// writes.
Status AppendToLog(const std::string& path, std::string_view line,
                   std::size_t keptLines = kWatchLogLines);

}  // namespace tovl
