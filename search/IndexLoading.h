#pragma once
// Loading an index file for the search: its file list and lexicon into memory, and its data
// file made current beside it, reused when its trailer matches the index, built again from the
// occurrence rows otherwise. Every failure is told in the load's own messages.
#include <cstdint>
#include <string>
#include <string_view>

#include "search/IndexFields.h"
#include "search/LoadedIndex.h"

namespace tovl {

// Loads the index file; true when the file list, the lexicon and a current data file are ready.
// Boxes about a missing index file are titled `searchCaption`. Shows the size of the index or
// the error in "lblSearchableWords" and the title in "lblTitle(1)".
bool LoadIndex(const std::string& indexFile, std::string_view searchCaption, LoadedIndex& index);

// Reads the expanded index text and makes the data file current; "" or the error text.
std::string ReadIndexFile(std::string_view copy, LoadedIndex& index);

// The readers and the builder of ReadIndexFile, each continuing where the last one stopped.
std::string ReadFileList(IndexFields& fields, LoadedIndex& index);
std::string ReadLexicon(IndexFields& fields, LoadedIndex& index);
std::string CreateDataFile(IndexFields& fields, LoadedIndex& index, std::int64_t copyLength);

// On quit, when the person asked for it: deletes the data file, asking first unless it is empty.
void OfferDataFileDeletion(const std::string& dataFile);

}  // namespace tovl
