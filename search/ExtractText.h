#pragma once
// Cutting an extract out of a block's display text and marking the search words in it.
#include <cstdint>
#include <string>
#include <string_view>

#include "search/SearchWordTree.h"

namespace tovl {

// The text around the word at `position` (1-based) of `text`: h non-blank characters on each
// side where the text has them, trimmed, runs of blanks made single, repeated line ends ("/ ")
// made single, and a word cut at either end dropped. `lngEnd` gets the (1-based) position where
// the cut ended, at or after the word's last character.
std::string CutExtract(std::string_view text, std::int32_t position, std::string_view word,
                       std::int32_t h, std::int32_t& lngEnd);

// Encloses the whole-word occurrences of the search words in "<b>" and "</b>", the letters
// keeping their case, word after word in list order. For a phrase, a later word is marked only
// after an occurrence of the word before it. The letter b of a mark already inserted is never
// marked.
void HighlightWords(std::string& extract, const SearchWordTree& words, bool blnPhrase);

}  // namespace tovl
