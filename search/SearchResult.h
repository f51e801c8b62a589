#pragma once
// What a search leaves for the results box and the reports: the files found, in listing order,
// with their titles and descriptions.
#include <cstdint>
#include <string>
#include <vector>

namespace tovl {

struct SearchResult {
  static constexpr std::int16_t kMaxNumFilesFound = 500;
  std::int16_t intNumFilesFound = 0;
  // Entries 0 .. intNumFilesFound - 1 are this search's; later ones keep earlier contents.
  std::vector<std::string> strFilesFound = std::vector<std::string>(kMaxNumFilesFound + 1);
  std::vector<std::string> strFileTitles = std::vector<std::string>(kMaxNumFilesFound + 1);
  std::vector<std::string> strFileDescriptions = std::vector<std::string>(kMaxNumFilesFound + 1);
};

}  // namespace tovl
