#include "search/LoadedIndex.h"

#include "common/BinarySearch.h"

namespace tovl {

std::int32_t LoadedIndex::FindWordRow(std::string_view word) const {
  std::int32_t position = 0;
  const bool found = BinarySearchRecords(word, LoadedLexicon, lngNumWords, position);
  return found ? LoadedLexicon[static_cast<std::size_t>(position)].lngRow : -1;
}

std::string DataFilePath(const std::string& indexFile) {
  return indexFile.substr(0, indexFile.find("_index.tovl")) + "_data.tovl";
}

}  // namespace tovl
