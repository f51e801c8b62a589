#pragma once
#include <cstdint>
#include <string>

#include "common/Status.h"

namespace tovl {

// The codes of ReadWholeFile's failures; the text is the system's description.
inline constexpr std::int32_t kFileCannotOpen = 1;
inline constexpr std::int32_t kFileReadError = 2;

// Reads the whole file at path, as bytes, into content (appended).
Status ReadWholeFile(const std::string& path, std::string& content);

}  // namespace tovl
