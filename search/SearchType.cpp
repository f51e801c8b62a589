/*
 * Any number other than kAnyWord or kAllWords is named "Exact phrase".
 */
#include "search/SearchType.h"

namespace tovl {

const char* SearchTypeText(std::int16_t searchType) {
  switch (searchType) {
    case kAnyWord: return "Any word";
    case kAllWords: return "All words";
    default: return "Exact phrase";
  }
}

}  // namespace tovl
