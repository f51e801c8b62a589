/*
 * Turns typed search text into the list of lower-case words searched. ParseQuery checks stems
 * against the search type and the asterisk rules, splits the text, expands stems over the lexicon
 * through ExpandStems, and drops duplicate words unless the search is an exact phrase.
 * ApplyInputAid and HasOnlySearchWordCharacters are separate checks on the typed text.
 */
#include "search/QueryParsing.h"

#include <algorithm>
#include <unordered_set>

#include "common/CharClasses.h"
#include "common/Ordinal.h"
#include "search/SearchType.h"

namespace tovl {

namespace {

bool IsLetter(char c) { return IsWordChar(c, false); }

void RemoveDuplicates(std::vector<std::string>& words) {
  std::unordered_set<std::string> seen;
  // Keeps the first occurrence of each word and the order of the rest.
  std::erase_if(words, [&](const std::string& word) { return !seen.insert(word).second; });
}

}  // namespace

std::string ApplyInputAid(std::string text) {
  static constexpr std::pair<const char*, const char*> kUmlauts[] = {
      {"a\"", "\xE4"}, {"o\"", "\xF6"}, {"u\"", "\xFC"},
      {"A\"", "\xC4"}, {"O\"", "\xD6"}, {"U\"", "\xDC"}};
  for (const auto& [typed, umlaut] : kUmlauts) {
    // Each replacement turns two characters into one, so the next search starts just past the
    // replaced character.
    for (std::size_t at = text.find(typed); at != std::string::npos;
         at = text.find(typed, at + 1)) {
      text.replace(at, 2, umlaut);
    }
  }
  return text;
}

bool HasOnlySearchWordCharacters(std::string_view text) { return IsAllLetters(text, " *"); }

bool HasMisplacedAsterisk(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '*') continue;
    if (i == 0) return true;
    if (i + 1 == text.size()) return false;
    // "ab*" passes; "a*b" is refused because a letter follows, and "a *" because no letter
    // precedes.
    if (IsLetter(text[i + 1]) || !IsLetter(text[i - 1])) return true;
  }
  return false;
}

void ExpandStems(std::vector<std::string>& searchWords, const LoadedIndex& index) {
  // Entry 0 of the lexicon is a placeholder, so the words are entries 1 to numWords.
  const auto first = index.lexicon.begin() + 1;
  const auto last = first + index.numWords;
  // Only the typed words are examined; words appended by the expansion are never taken as stems.
  const std::size_t typed = searchWords.size();
  for (std::size_t i = 0; i < typed; ++i) {
    if (!searchWords[i].ends_with('*')) continue;
    const std::string stem = searchWords[i].substr(0, searchWords[i].size() - 1);
    // A stem that matches nothing stays an empty entry, which ParseQuery later erases.
    searchWords[i].clear();
    // The lexicon is in ordinal order, so the words that begin with the stem follow each other
    // from the first word not below it.
    auto match = std::lower_bound(first, last, stem,
                                  [&](const LoadedLexiconEntry& entry, const std::string& key) {
                                    return CompareOrdinal(index.WordOf(entry), key) < 0;
                                  });
    for (bool firstMatch = true; match != last && index.WordOf(*match).starts_with(stem); ++match) {
      if (firstMatch) {
        searchWords[i] = index.WordOf(*match);
        firstMatch = false;
      } else {
        searchWords.emplace_back(index.WordOf(*match));
      }
      // Stops once the list exceeds the limit; ParseQuery then refuses the whole query.
      if (searchWords.size() > kMaxNumSearchWords) return;
    }
  }
}

ParsedQuery ParseQuery(std::string_view text, SearchType& searchType, const LoadedIndex& index,
                       std::vector<std::string>& searchWords) {
  const auto refused = [](QueryRefusal refusal, std::string word = {}) {
    return ParsedQuery{ParseOutcome::Refused, refusal, std::move(word)};
  };
  searchWords.clear();
  const bool hasStems = text.find('*') != std::string_view::npos;
  if (hasStems) {
    if (searchType != SearchType::AnyWord) {
      searchType = SearchType::AnyWord;
      return refused(QueryRefusal::StemsNeedAnyWord);
    }
    if (HasMisplacedAsterisk(text)) return refused(QueryRefusal::MisplacedAsterisk);
  }
  std::vector<std::string> split;
  SplitIntoWords(text, split, WordCase::Lower, "*", "", true);
  // The split's first element is skipped; the words begin at its second element.
  searchWords.assign(split.begin() + 1, split.end());
  if (searchWords.empty()) return refused(QueryRefusal::NoWords);
  for (const std::string& word : searchWords) {
    // A two-character word ending in an asterisk is a stem of a single letter, such as "a*".
    if (word.size() == 2 && word.ends_with('*')) return refused(QueryRefusal::StemTooShort, word);
  }
  if (hasStems) {
    ExpandStems(searchWords, index);
    if (searchWords.size() > kMaxNumSearchWords) {
      searchWords.clear();
      return refused(QueryRefusal::TooManyStemWords);
    }
    std::erase_if(searchWords, [](const std::string& word) { return word.empty(); });
    if (searchWords.empty()) return {ParseOutcome::NoStemMatch, QueryRefusal::None, {}};
  }
  // An exact phrase keeps repeated words, since each one is part of the phrase in order.
  if (searchType != SearchType::ExactPhrase) RemoveDuplicates(searchWords);
  return {};
}

}  // namespace tovl
