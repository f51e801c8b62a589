#pragma once
// The search words as typed, checked and turned into the words searched; a box tells the person
// why words cannot be searched.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/Host.h"
#include "search/QueryParsing.h"

namespace tovl {

// Letters, blanks and "*" only; otherwise a box of the host, titled searchCaption, says so.
bool PassesCharacterCheck(Host& host, std::string_view text, std::string_view searchCaption);

// ParseQuery for the search type of the window's list item searchTypeItem, with a box of the host
// for a refusal: those about asterisks are titled windowCaption. A switch of the search type
// selects the list's item of the new type.
ParseOutcome ParseSearchWords(Host& host, std::string_view text, std::int16_t& searchTypeItem,
                              const LoadedIndex& index, std::string_view windowCaption,
                              std::vector<std::string>& strSearchWords);

}  // namespace tovl
