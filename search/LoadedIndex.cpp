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

bool LoadedIndex::ReadRow(std::int32_t row, std::vector<std::uint8_t>& counts) const {
  const auto n = static_cast<std::size_t>(intNumFilesInIndex);
  counts.assign(n, 0);
  const std::uint64_t offset = static_cast<std::uint64_t>(row - 1) * n;
  return dataFileHeld.ReadAt(offset, reinterpret_cast<char*>(counts.data()), n) ==
         static_cast<std::ptrdiff_t>(n);
}

bool LoadedIndex::ChangedOnDisk() const {
  return FileIdentity::AtPath(strIndexFile) != indexFileLoaded ||
         FileIdentity::AtPath(strDataFile) != FileIdentity::Of(dataFileHeld.Status());
}

void LoadedIndex::AddWord(std::string_view word, std::int32_t row) {
  LoadedLexicon.push_back({static_cast<std::uint32_t>(strLexiconWords.size()),
                           static_cast<std::uint32_t>(word.size()), row});
  strLexiconWords += word;
}

}  // namespace tovl
