#pragma once
// The three kinds of search, in the order of the search window's list of them.
#include <cstdint>

namespace tovl {

enum class SearchType : std::int16_t {
  AnyWord,      // a file holding any of the words
  AllWords,     // a file holding every word
  ExactPhrase,  // a file holding the words one after another, in the order typed
};

// The search type of an item of the search window's list (SearchForm::cboSearchType).
inline SearchType SearchTypeOfItem(std::int16_t item) {
  switch (item) {
    case 0: return SearchType::AnyWord;
    case 2: return SearchType::ExactPhrase;
    default: return SearchType::AllWords;
  }
}

}  // namespace tovl
