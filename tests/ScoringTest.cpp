#include <gtest/gtest.h>

#include "search/Scoring.h"

namespace tovl {
namespace {

std::vector<SearchWordData> Words(const std::vector<std::vector<std::uint8_t>>& rows) {
  std::vector<SearchWordData> words;
  for (const auto& row : rows) {
    words.push_back({"w", row.empty() ? -1 : 1, row.empty() ? std::vector<std::uint8_t>{0} : row});
  }
  return words;
}

TEST(Scoring, TotalsOfAFile) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::uint8_t>> rows;  // an empty row: a word not in the lexicon
    std::int16_t all;  // -1: not asked (a search for all words stops at a word without a row)
    std::int16_t anyUnsorted;
    std::int16_t anySorted;
  };
  const Case cases[] = {
      {"both words", {{3}, {200}}, 203, 3, 203},
      {"one word absent", {{0}, {200}}, 0, 200, 200},
      {"a word without a row", {{}, {9}}, -1, 9, 9},
      {"no word", {{0}, {0}}, 0, 0, 0},
      {"a total past 32,767 stays there", std::vector<std::vector<std::uint8_t>>(200, {255}), 32767,
       255, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SearchWordData> words = Words(c.rows);
    if (c.all >= 0) {
      EXPECT_EQ(AllWordsScore(words, 1), c.all);
    }
    EXPECT_EQ(AnyWordScore(words, 1, false), c.anyUnsorted);
    EXPECT_EQ(AnyWordScore(words, 1, true), c.anySorted);
  }
}

}  // namespace
}  // namespace tovl
