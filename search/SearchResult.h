#pragma once
// What a search leaves for the results box and the reports: the files found, in listing order,
// with their titles and descriptions.
#include <cstdint>
#include <string>
#include <vector>

#include "search/MaxFilesFound.h"

namespace tovl {

struct SearchResult {
  std::int16_t intNumFilesFound = 0;
  // Entries 0 .. intNumFilesFound - 1 are the files found; the rest are empty.
  std::vector<std::string> strFilesFound = std::vector<std::string>(kMaxFilesFound + 1);
  std::vector<std::string> strFileTitles = std::vector<std::string>(kMaxFilesFound + 1);
  std::vector<std::string> strFileDescriptions = std::vector<std::string>(kMaxFilesFound + 1);
};

}  // namespace tovl
