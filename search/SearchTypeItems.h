#pragma once
// The items of the search window's list of search types: their numbers and their names.
#include <cstdint>

namespace tovl {

inline constexpr std::int16_t kAnyWord = 0;
inline constexpr std::int16_t kAllWords = 1;
inline constexpr std::int16_t kExactPhrase = 2;

// The items of cboSearchType: "Any word", "All words", "Exact phrase".
const char* SearchTypeText(std::int16_t searchType);

}  // namespace tovl
