#pragma once
// Loading an index file for the search: its file list and lexicon into memory, and its data
// file made current beside it, reused when its trailer matches the index, built again from the
// occurrence rows otherwise.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Compressor.h"
#include "search/IndexFields.h"
#include "search/LoadedIndex.h"

namespace tovl {

// The expanded text of an index file: its length, and its text at least up to the end of the
// lexicon, which is all a load needs when the data file is current.
struct ExpandedIndex {
  ExpandedHead head;
  std::string whole;
  std::string_view text;  // in head or in whole
  std::int64_t length = 0;
  // Whether the text holds the occurrence rows too.
  bool Complete() const { return length == static_cast<std::int64_t>(text.size()); }
};

// Expands the index file; with `whole` false, keeps the text only up to the end of the lexicon.
// A file longer than mostLength once expanded is refused as damaged (kCorruptedFile).
std::int32_t ExpandIndexFile(const std::string& indexFile, bool whole, ExpandedIndex& copy,
                             std::uint64_t mostLength = kAnyLength);

// Reads the expanded index and makes the data file current, expanding the index file again
// when the rows are needed and were not kept; "" or the error text.
std::string ReadIndexFile(const std::string& indexFile, ExpandedIndex& copy, LoadedIndex& index);

// The readers and the builder of ReadIndexFile, each continuing where the last one stopped.
std::string ReadFileList(IndexFields& fields, LoadedIndex& index);
std::string ReadLexicon(IndexFields& fields, LoadedIndex& index);
std::string CreateDataFile(IndexFields& fields, LoadedIndex& index, std::int64_t copyLength);

}  // namespace tovl
