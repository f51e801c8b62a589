/*
 * Looks words up in the in-memory lexicon, reads their rows of per-file counts from the data file
 * held open, appends lexicon words, and tells whether the files at the index's paths are still the
 * ones loaded.
 */
#include "search/LoadedIndex.h"

#include "common/BinarySearch.h"

namespace tovl {

std::int32_t LoadedIndex::FindWordRow(std::string_view word) const {
  std::int32_t position = 0;
  // The search runs over numWords keys, each key being the word of a lexicon entry; the position
  // it gives is used directly as an index into lexicon.
  const bool found = BinarySearchKeys(word, numWords, position, [this](std::int32_t i) {
    return WordOf(lexicon[static_cast<std::size_t>(i)]);
  });
  return found ? lexicon[static_cast<std::size_t>(position)].row : -1;
}

bool LoadedIndex::ReadRow(std::int32_t row, std::vector<std::uint8_t>& counts) const {
  const auto n = static_cast<std::size_t>(numFilesInIndex);
  counts.assign(n, 0);
  // Rows are 1-based and hold one byte per file, so row r starts at (r-1)*n; with 3 files, row 2
  // starts at byte 3.
  const std::uint64_t offset = static_cast<std::uint64_t>(row - 1) * n;
  return dataFileHeld.ReadAt(offset, reinterpret_cast<char*>(counts.data()), n) ==
         static_cast<std::ptrdiff_t>(n);
}

bool LoadedIndex::ChangedOnDisk() const {
  // Both the index file and the data file are compared; a change in either counts.
  return FileIdentity::AtPath(indexFile) != indexFileLoaded ||
         FileIdentity::AtPath(dataFile) != FileIdentity::Of(dataFileHeld.Status());
}

void LoadedIndex::AddWord(std::string_view word, std::int32_t row) {
  // The entry's start is the words string's length before the append, so it points at the word
  // about to be added.
  lexicon.push_back({static_cast<std::uint32_t>(lexiconWords.size()),
                     static_cast<std::uint32_t>(word.size()), row});
  lexiconWords += word;
}

}  // namespace tovl
