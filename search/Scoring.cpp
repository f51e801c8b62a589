/*
 * Sums a file's values over the search words' rows, reading byte file - 1 of each row, with each
 * addition capped at kMaxScore.
 */
#include "search/Scoring.h"

#include <algorithm>

namespace tovl {

namespace {

void AddToScore(std::int16_t& score, std::uint8_t value) {
  // The sum is taken as int before the cap, so 32760 plus 20 gives 32767 instead of wrapping
  // negative.
  score = static_cast<std::int16_t>(std::min<int>(kMaxScore, score + value));
}

}  // namespace

std::int16_t AllWordsScore(const std::vector<SearchWordData>& words, std::size_t file) {
  std::int16_t score = 0;
  for (const SearchWordData& word : words) {
    const std::uint8_t value = word.counts[file - 1];
    if (value == 0) return 0;
    AddToScore(score, value);
  }
  return score;
}

std::int16_t AnyWordScore(const std::vector<SearchWordData>& words, std::size_t file,
                          bool sortMatches) {
  std::int16_t score = 0;
  for (const SearchWordData& word : words) {
    if (word.row <= 0) continue;
    const std::uint8_t value = word.counts[file - 1];
    if (value == 0) continue;
    AddToScore(score, value);
    if (!sortMatches) break;
  }
  return score;
}

}  // namespace tovl
