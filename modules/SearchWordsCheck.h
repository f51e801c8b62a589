#pragma once
// The search words as typed, checked and turned into the words searched; a box tells the person
// why words cannot be searched.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/QueryParsing.h"

namespace tovl {

// Letters, blanks and "*" only; otherwise a box titled searchCaption says so.
bool PassesCharacterCheck(std::string_view text, std::string_view searchCaption);

// ParseQuery, with a box for a refusal: those about asterisks are titled windowCaption.
ParseOutcome ParseSearchWords(std::string_view text, std::int16_t& searchType,
                              const LoadedIndex& index, std::string_view windowCaption,
                              std::vector<std::string>& strSearchWords);

}  // namespace tovl
