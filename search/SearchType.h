#pragma once
// The three kinds of search, in the order of the search window's list of them.
#include <cstdint>

namespace tovl {

enum class SearchType : std::int16_t {
  AnyWord,      // a file holding any of the words
  AllWords,     // a file holding every word
  ExactPhrase,  // a file holding the words one after another, in the order typed
};

}  // namespace tovl
