#pragma once
// From the search words as typed to the list of words searched: the character check, the
// asterisk rules, the split into lower-case words, stems expanded over the lexicon, duplicates.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/LoadedIndex.h"

namespace tovl {

// The most search words a search takes.
inline constexpr std::size_t kMaxNumSearchWords = 32767;

// Typing a, o or u (either case) and then a double quote gives the vowel with diaeresis.
std::string ApplyInputAid(std::string text);

// Letters, blanks and "*" only; otherwise tells the person (a box titled searchCaption).
bool PassesCharacterCheck(std::string_view text, std::string_view searchCaption);

// An asterisk that begins the text, comes before a letter or follows no letter.
bool HasMisplacedAsterisk(std::string_view text);

// Replaces each stem ("ab*") by the lexicon's words that begin with it: the first in the
// stem's place, the others appended; a stem without any becomes an empty entry.
void ExpandStems(std::vector<std::string>& strSearchWords, const LoadedIndex& index);

enum class ParseOutcome {
  Ready,         // the words are ready for the search
  Refused,       // a box told the person why
  NoStemMatch,   // no lexicon word begins with any stem: no files found, no box
};

// Checks the typed text under the search type and fills strSearchWords. A stem with any type
// but "Any word" switches searchType to kAnyWord and refuses. Boxes about asterisks are titled
// windowCaption.
ParseOutcome ParseSearchWords(std::string_view text, std::int16_t& searchType,
                              const LoadedIndex& index, std::string_view windowCaption,
                              std::vector<std::string>& strSearchWords);

}  // namespace tovl
