#pragma once
// The most files one search lists: the search stops collecting files found once it holds this
// many, and the results box says the maximum was reached. The search module hands it to each
// search as its limit (a test may hand a smaller one).
#include <cstdint>

namespace tovl {

inline constexpr std::int16_t kMaxFilesFound = 500;

}  // namespace tovl
