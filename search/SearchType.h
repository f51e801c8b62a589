#pragma once
// The three kinds of search, and the search window's list of them: its items' numbers (what
// SearchForm::cboSearchType and the settings file hold) and names.
#include <cstdint>

namespace tovl {

enum class SearchType : std::int16_t {
  AnyWord,      // a file holding any of the words
  AllWords,     // a file holding every word
  ExactPhrase,  // a file holding the words one after another, in the order typed
};

// The items of the list, in this order.
inline constexpr std::int16_t kAnyWord = 0;
inline constexpr std::int16_t kAllWords = 1;
inline constexpr std::int16_t kExactPhrase = 2;

// The search type of an item of the list.
inline SearchType SearchTypeOfItem(std::int16_t item) {
  switch (item) {
    case kAnyWord: return SearchType::AnyWord;
    case kExactPhrase: return SearchType::ExactPhrase;
    default: return SearchType::AllWords;
  }
}

// The item of the list that stands for a search type.
inline std::int16_t ItemOfSearchType(SearchType type) {
  switch (type) {
    case SearchType::AnyWord: return kAnyWord;
    case SearchType::ExactPhrase: return kExactPhrase;
    default: return kAllWords;
  }
}

// The items' names: "Any word", "All words", "Exact phrase".
const char* SearchTypeText(std::int16_t searchType);

}  // namespace tovl
