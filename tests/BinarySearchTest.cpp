/*
 * Tests BinarySearchStrings over 1-based arrays whose element 0 is left out. A found target gives
 * its index, and a missing one gives its insertion index negated; a start argument of 2 compares
 * keys from their second character. A LoadedIndex holding words sorted by SortAscending checks
 * that FindWordRow searches in the same order, and random rounds compare the results with
 * std::find and LessOrdinal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/BinarySearch.h"
#include "common/QuickSort.h"
#include "search/LoadedIndex.h"

namespace tovl {
namespace {

using Strings = std::vector<std::string>;

// Element 0 is not part of the search; a key that sorts after everything shows it if read.
const std::string strUnused = "\xFF\xFF";

TEST(BinarySearch, FoundPositionsAndInsertionPositions) {
  const Strings fruit = {strUnused, "apple", "kiwi", "pear"};
  struct Case {
    const char* target;
    bool found;
    std::int32_t position;
  };
  // "mango" falls between kiwi (2) and pear (3), so it would go at 3, giving -3; "Kiwi" sorts
  // before "apple" because capitals come first bytewise, giving -1.
  const Case cases[] = {
      {"mango", false, -3}, {"zebra", false, -4}, {"aardvark", false, -1},
      {"kiwi", true, 2},    {"apple", true, 1},   {"pear", true, 3},
      {"Kiwi", false, -1},  {"kiwis", false, -3}, {"", false, -1},
  };
  for (const Case& c : cases) {
    std::int32_t position = 0;
    // 3 is the number of items after element 0, and 1 compares the whole keys.
    EXPECT_EQ(BinarySearchStrings(c.target, fruit, 3, position, 1), c.found) << c.target;
    EXPECT_EQ(position, c.position) << c.target;
  }
}

TEST(BinarySearch, EmptyAndSingleItemArrays) {
  std::int32_t position = 0;
  // With no items, the target would be inserted at 1, giving -1.
  EXPECT_FALSE(BinarySearchStrings("x", Strings{strUnused}, 0, position));
  EXPECT_EQ(position, -1);

  const Strings one = {strUnused, "m"};
  struct Case {
    const char* target;
    bool found;
    std::int32_t position;
  };
  for (const Case& c : {Case{"a", false, -1}, Case{"m", true, 1}, Case{"z", false, -2}}) {
    EXPECT_EQ(BinarySearchStrings(c.target, one, 1, position), c.found) << c.target;
    EXPECT_EQ(position, c.position) << c.target;
  }
}

TEST(BinarySearch, StartCharacterSearchesTheKeyFromThere) {
  const Strings keyed = {strUnused, "9apple", "1kiwi", "5pear"};
  std::int32_t position = 0;
  // With start 2 the leading digits are skipped, so "1kiwi" matches "kiwi" at 2, and "mango" would
  // go at 3, after "kiwi".
  EXPECT_TRUE(BinarySearchStrings("kiwi", keyed, 3, position, 2));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(BinarySearchStrings("mango", keyed, 3, position, 2));
  EXPECT_EQ(position, -3);
}

TEST(BinarySearch, AccentedWordSortedBySharedOrderIsFoundAfterTheLetterZ) {
  Strings words = {strUnused,
                   "zebra",
                   "\xE9"
                   "cole",
                   "apple",
                   "zoo",
                   "mango"};
  // After sorting, the word starting with a byte above 127 comes after "zoo": apple 1, mango 2,
  // zebra 3, zoo 4, and that word 5.
  SortAscending(words, 1, 5);
  ASSERT_EQ(words[5],
            "\xE9"
            "cole");

  LoadedIndex index;
  // Rows are 10 times the sorted position, so "mango" at 2 has row 20 and the last word row 50.
  for (std::int32_t i = 1; i <= 5; ++i) index.AddWord(words[i], 10 * i);
  // The search covers numWords entries, set here to the five added.
  index.numWords = 5;
  EXPECT_EQ(index.FindWordRow("\xE9"
                              "cole"),
            50);
  EXPECT_EQ(index.FindWordRow("mango"), 20);
  // A missing word gives -1 here, not a negated insertion place.
  EXPECT_EQ(index.FindWordRow("\xE8re"), -1);
}

TEST(BinarySearch, RandomSortedArraysAgreeWithTheirOrder) {
  // The fixed seed makes every round reproducible.
  std::mt19937 random(3);
  const std::string_view alphabet = "ab\xE9";
  const auto randomWord = [&] {
    std::string s;
    // Words of 0 to 3 characters from three letters, so empty targets and duplicates occur often.
    for (unsigned n = random() % 4; n > 0; --n) s += alphabet[random() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 300; ++round) {
    const auto n = static_cast<std::int32_t>(random() % 30);
    Strings array = {strUnused};
    for (std::int32_t i = 0; i < n; ++i) array.push_back(randomWord());
    // Only indices 1 to n are sorted, leaving strUnused in place at 0.
    std::sort(array.begin() + 1, array.end(), LessOrdinal);

    const std::string target = randomWord();
    std::int32_t position = 0;
    const bool found = BinarySearchStrings(target, array, n, position);
    const bool present = std::find(array.begin() + 1, array.end(), target) != array.end();
    ASSERT_EQ(found, present) << "round " << round;
    if (found) {
      ASSERT_EQ(array[position], target) << "round " << round;
    } else {
      // The negated position must lie between its neighbours: the entry before it is smaller and
      // the one at it is larger.
      const std::int32_t insertAt = -position;
      ASSERT_TRUE(insertAt >= 1 && insertAt <= n + 1) << "round " << round;
      if (insertAt > 1) {
        ASSERT_TRUE(LessOrdinal(array[insertAt - 1], target)) << "round " << round;
      }
      if (insertAt <= n) {
        ASSERT_TRUE(LessOrdinal(target, array[insertAt])) << "round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace tovl
