#include "search/LoadedIndex.h"

#include "common/BinarySearch.h"

namespace tovl {

std::int32_t LoadedIndex::FindWordRow(std::string_view word) const {
  std::int32_t position = 0;
  const bool found = BinarySearchKeys(word, lngNumWords, position, [this](std::int32_t i) {
    return WordOf(LoadedLexicon[static_cast<std::size_t>(i)]);
  });
  return found ? LoadedLexicon[static_cast<std::size_t>(position)].lngRow : -1;
}

void LoadedIndex::AddWord(std::string_view word, std::int32_t row) {
  LoadedLexicon.push_back({static_cast<std::uint32_t>(strLexiconWords.size()),
                           static_cast<std::uint32_t>(word.size()), row});
  strLexiconWords += word;
}

std::string DataFilePath(const std::string& indexFile) {
  return indexFile.substr(0, indexFile.find("_index.tovl")) + "_data.tovl";
}

}  // namespace tovl
