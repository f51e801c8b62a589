#pragma once
// Loading an index file as the search module does it: the checks of its name and presence, the
// load, and what the person is told of it; and the offer to delete the data file on quitting.
#include <string>
#include <string_view>

#include "modules/Host.h"
#include "modules/SearchView.h"
#include "search/LoadedIndex.h"

namespace tovl {

// Tells the person that a name is not an index file's name.
void ShowNotAnIndexFileName(Host& host);

// Loads the index file; true when the file list, the lexicon and a current data file are ready.
// A name that does not end in "_index.tovl" is refused. Boxes about a missing index file are
// titled `searchCaption`. The view shows the index's title and the size of the index or the
// error, and the results box a note while the data file is built again.
bool LoadIndex(const std::string& indexFile, std::string_view searchCaption, LoadedIndex& index,
               Host& host, SearchView& view);

// On quit, when the person asked for it: deletes the data file beside the index file, asking first
// unless it is empty, and the search file with it.
void OfferDataFileDeletion(const std::string& indexFile, Host& host);

}  // namespace tovl
