#pragma once
#include <cstdint>
#include <string>

#include "common/Status.h"

namespace tovl {

// The codes of ReadWholeFile's failures; the text is the system's description.
inline constexpr std::int32_t kFileCannotOpen = 1;  // missing, or no regular file
inline constexpr std::int32_t kFileReadError = 2;
inline constexpr std::int32_t kFileTooLarge = 3;  // beyond kMostWholeFileSize

// The largest file read whole. The files so read are small ones the program keeps: the program
// texts (a few kilobytes; their format holds at most 32768 texts of 1024 characters, some
// 34 MB), the common words (at most 1000), the settings files (a few kilobytes; the longest lists
// of excluded files and subfolders a few megabytes) and the program's icon. A larger file is none
// of them, and reading it would only take the memory.
inline constexpr std::uint64_t kMostWholeFileSize = std::uint64_t{64} << 20;

// Reads the whole file at path, as bytes, into content (appended; left as it was on a failure).
// Only a regular file is read, up to kMostWholeFileSize bytes; a pipe or a device in its place
// is refused at once, never waited for (kFileCannotOpen).
Status ReadWholeFile(const std::string& path, std::string& content);

}  // namespace tovl
