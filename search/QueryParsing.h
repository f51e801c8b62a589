#pragma once
// From the search words as typed to the list of words searched: the character check, the
// asterisk rules, the split into lower-case words, stems expanded over the lexicon, duplicates.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "search/LoadedIndex.h"
#include "search/SearchType.h"

namespace tovl {

// The most search words a search takes.
inline constexpr std::size_t kMaxNumSearchWords = 32767;

// Typing a, o or u (either case) and then a double quote gives the vowel with diaeresis.
std::string ApplyInputAid(std::string text);

// Letters, blanks and "*" only.
bool HasOnlySearchWordCharacters(std::string_view text);

// An asterisk that begins the text, comes before a letter or follows no letter.
bool HasMisplacedAsterisk(std::string_view text);

// Replaces each stem ("ab*") by the lexicon's words that begin with it: the first in the
// stem's place, the others appended; a stem without any becomes an empty entry.
void ExpandStems(std::vector<std::string>& searchWords, const LoadedIndex& index);

enum class ParseOutcome {
  Ready,        // the words are ready for the search
  Refused,      // the words cannot be searched; the refusal says why
  NoStemMatch,  // no lexicon word begins with any stem: no files found
};

// Why typed search words cannot be searched.
enum class QueryRefusal {
  None,
  StemsNeedAnyWord,  // a stem with a search type other than "Any word"
  MisplacedAsterisk,
  NoWords,
  StemTooShort,      // the stem is in ParsedQuery::word
  TooManyStemWords,  // the stems stand for more words than a search takes
};

struct ParsedQuery {
  ParseOutcome outcome = ParseOutcome::Ready;
  QueryRefusal refusal = QueryRefusal::None;
  std::string word;
};

// Checks the typed text under the search type and fills searchWords. A stem with any type
// but "Any word" switches searchType to SearchType::AnyWord and refuses.
ParsedQuery ParseQuery(std::string_view text, SearchType& searchType, const LoadedIndex& index,
                       std::vector<std::string>& searchWords);

}  // namespace tovl
