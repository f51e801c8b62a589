#pragma once
#include <string>

namespace tovl {

enum class ReadResult { Read, CannotOpen, ReadError };

// Reads the whole file at path, as bytes, into content (appended).
ReadResult ReadWholeFile(const std::string& path, std::string& content);

}  // namespace tovl
