#pragma once
// What the two reports read: the window's choices, the search words, the loaded index's size,
// the files found, and the extract finder that scans each of them.
#include <cstdint>
#include <string>
#include <vector>

#include "report/ReportChoices.h"
#include "search/ExtractFinder.h"
#include "search/SearchResult.h"

namespace tovl {

struct ReportInput {
  const ReportChoices& form;
  std::vector<std::string>& searchWords;  // the report sorts them when stems were typed
  std::int16_t numFilesInIndex;
  const SearchResult& result;
  std::int16_t maxNumExtracts;  // -1 = no limit
  ExtractFinder& finder;
};

inline constexpr std::int16_t intMaxNumSearchWordsListed = 20;

}  // namespace tovl
