#pragma once
// A file's total for a search, from the data-file rows of the search words: byte k - 1 of a
// word's row is its value for file k (0: absent).
#include <cstdint>
#include <string>
#include <vector>

namespace tovl {

struct SearchWordData {
  std::string word;
  std::int32_t row = -1;             // -1: not in the lexicon
  std::vector<std::uint8_t> counts;  // the word's row; one element when it has none
};

// Totals are 16-bit; a total that would pass the top stays there, keeping the order meaningful.
inline constexpr std::int16_t kMaxScore = 32767;

// "All words" (and the candidates of "Exact phrase"): the sum of the words' values, 0 as soon
// as one word is absent.
std::int16_t AllWordsScore(const std::vector<SearchWordData>& words, std::size_t file);

// "Any word": the sum of the values of the words present (words without a row skipped); without
// sorting, the first word present is enough.
std::int16_t AnyWordScore(const std::vector<SearchWordData>& words, std::size_t file,
                          bool sortMatches);

}  // namespace tovl
