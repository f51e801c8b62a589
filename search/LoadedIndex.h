#pragma once
// A loaded index: the file list and the lexicon of an index file, held in memory, and the data
// file beside it whose rows the search reads, held open.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileIdentity.h"
#include "common/StagedFile.h"
#include "index/ProjectFiles.h"
#include "index/SearchFile.h"

namespace tovl {

// A word of the lexicon: where it stands in LoadedIndex::lexiconWords, and its row in the data
// file, 1-based; laid out as the search file keeps it.
using LoadedLexiconEntry = SearchFileWord;

struct LoadedIndex {
  // The most files a loaded file list can hold.
  static constexpr std::int16_t kMaxNumFiles = 32766;

  std::int16_t numFilesInIndex = 0;
  std::vector<std::string> fileList{std::string()};  // 1-based, relative paths
  std::string title;
  std::int32_t numWords = 0;
  std::string lexiconWords;  // the words of the lexicon, one after another
  std::vector<LoadedLexiconEntry> lexicon{LoadedLexiconEntry()};  // 1-based, word order
  std::string indexFile;
  std::string dataFile;
  std::string searchFile;
  // The index file as the load opened it, and the data file the rows are read from, held open from
  // the load on: whatever takes their names meanwhile, a search reads the index it loaded.
  FileIdentity indexFileLoaded;
  InputFile dataFileHeld;

  // Appends a word to the lexicon, with its row.
  void AddWord(std::string_view word, std::int32_t row);
  std::string_view WordOf(const LoadedLexiconEntry& entry) const {
    return std::string_view(lexiconWords).substr(entry.wordStart, entry.wordLength);
  }
  // The row of a word, or -1 when the lexicon lacks it.
  std::int32_t FindWordRow(std::string_view word) const;
  // Reads row r of the data file, one byte per file; false when the file cannot give it all.
  bool ReadRow(std::int32_t row, std::vector<std::uint8_t>& counts) const;
  // Whether the index file or the data file on disk is no longer the one loaded: gone, or
  // another file in its place, or written again.
  bool ChangedOnDisk() const;
};

}  // namespace tovl
