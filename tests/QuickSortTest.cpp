/*
 * Tests the string quicksorts: SortAscending and SortDescending order a range by character code,
 * while the Ex forms add case folding and a start character from which keys are taken. Results are
 * checked against std::sort with LessOrdinal. They are also checked against
 * FoldingSortPerComparison, a reference that partitions in the same way but folds each key at
 * every comparison; with many equal keys, the order they end in exposes any difference in
 * exchanges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/CharClasses.h"
#include "common/Ordinal.h"
#include "common/QuickSort.h"

namespace tovl {
namespace {

using Strings = std::vector<std::string>;

// The folding sort as written: every comparison lower-cases the keys it compares. The library
// folds each key once; both must make the same exchanges, which shows in the order they leave
// equal keys in.
void FoldingSortPerComparison(Strings& a, int lo, int hi, int c) {
  // This sorts in descending order: i moves past keys greater than the pivot and j past smaller
  // ones. For lo=0 and hi=9 the pivot is the key at index 4. The pivot is a copy, so later swaps
  // do not change it.
  if (lo >= hi) return;
  // c is the start character, counted from 1, as the StartCharacter test shows.
  const auto key = [&](int k) { return LowerCase(KeyFrom(a[k], c)); };
  int i = lo;
  int j = hi;
  const std::string pivot = key(lo + (hi - lo) / 2);
  for (;;) {
    while (i < hi && CompareOrdinal(key(i), pivot) > 0) ++i;
    while (j > lo && CompareOrdinal(key(j), pivot) < 0) --j;
    if (i > j) break;
    // When i equals j both still step past the element without swapping, so the loop always
    // advances.
    if (i < j) std::swap(a[i], a[j]);
    ++i;
    --j;
    if (i > j) break;
  }
  // After partitioning, lo..j and i..hi are sorted on their own. A side with one element or none
  // is not entered.
  if (lo < j) FoldingSortPerComparison(a, lo, j, c);
  if (i < hi) FoldingSortPerComparison(a, i, hi, c);
}

Strings RandomStrings(std::mt19937& random, int count, std::string_view alphabet, int maxLength) {
  Strings strings;
  for (int k = 0; k < count; ++k) {
    std::string s;
    // Lengths run from 0 to maxLength inclusive, so a maxLength of 4 also makes empty strings.
    const int length = static_cast<int>(random() % static_cast<unsigned>(maxLength + 1));
    for (int n = 0; n < length; ++n) s += alphabet[random() % alphabet.size()];
    strings.push_back(s);
  }
  return strings;
}

TEST(QuickSort, OrdersByCharacterCode) {
  struct Case {
    Strings input;
    bool blnFold;
    Strings ascending;
  };
  // Without folding, upper case sorts before lower case and bytes above 127 come after ASCII. A
  // prefix sorts before longer strings, and the empty string comes first.
  const Case cases[] = {
      {{"B", "a", "C"}, false, {"B", "C", "a"}},
      {{"B", "a", "C"}, true, {"a", "B", "C"}},
      {{"\xE9"
        "cole",
        "zebra", "apple", "Zulu"},
       false,
       {"Zulu", "apple", "zebra",
        "\xE9"
        "cole"}},
      {{"\xC9"
        "cole",
        "zebra", "apple"},
       true,
       {"apple", "zebra",
        "\xC9"
        "cole"}},
      {{"abc", "ab", "a", ""}, false, {"", "a", "ab", "abc"}},
  };
  for (const Case& c : cases) {
    Strings a = c.input;
    SortAscendingEx(a, 0, static_cast<int>(a.size()) - 1, c.blnFold);
    EXPECT_EQ(a, c.ascending);
    // The plain sorts have no folding, so they are checked only against the unfolded expectations.
    if (!c.blnFold) {
      a = c.input;
      SortAscending(a, 0, static_cast<int>(a.size()) - 1);
      EXPECT_EQ(a, c.ascending);
      a = c.input;
      SortDescending(a, 0, static_cast<int>(a.size()) - 1);
      EXPECT_EQ(a, Strings(c.ascending.rbegin(), c.ascending.rend()));
    }
  }
}

// The totals are right-aligned with spaces, so ordering by character code matches ordering by
// number. Equal totals then fall to the path, so c.txt comes before a.txt when descending.
TEST(QuickSort, FoundFilesWithRightAlignedTotalsSortHighestFirst) {
  Strings found = {"        3docs/a.txt", "      203docs/b.txt", "       45docs/c.txt",
                   "       45docs/a.txt"};
  SortDescending(found, 0, 3);
  EXPECT_EQ(found, (Strings{"      203docs/b.txt", "       45docs/c.txt", "       45docs/a.txt",
                            "        3docs/a.txt"}));
}

TEST(QuickSort, TouchesOnlyTheGivenRange) {
  Strings a = {"unused", "d", "b", "c", "a", "outside"};
  SortAscending(a, 1, 4);
  EXPECT_EQ(a, (Strings{"unused", "a", "b", "c", "d", "outside"}));

  const Strings before = {"z", "y", "x"};
  // A single element (1..1), lo past hi (2..0) and an empty range at the start (0..-1) must all
  // leave the array untouched.
  for (const auto& [lo, hi] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, -1}}) {
    a = before;
    SortAscendingEx(a, lo, hi, true);
    SortDescending(a, lo, hi);
    EXPECT_EQ(a, before) << lo << ".." << hi;
  }
}

TEST(QuickSort, StartCharacterSkipsTheFirstCharacters) {
  Strings a = {"1zz", "2AA", "3mm", "4a"};
  // From character 2 the keys are zz, AA, mm and a: unfolded, AA < a < mm < zz; folded, a comes
  // before AA as its prefix.
  SortAscendingEx(a, 0, 3, false, 2);
  EXPECT_EQ(a, (Strings{"2AA", "4a", "3mm", "1zz"}));
  SortAscendingEx(a, 0, 3, true, 2);
  EXPECT_EQ(a, (Strings{"4a", "2AA", "3mm", "1zz"}));
}

TEST(QuickSort, RandomArraysEndInOrdinalOrder) {
  // A fixed seed makes the arrays the same on every run.
  std::mt19937 random(7);
  for (int count : {2, 3, 10, 100, 2000}) {
    Strings a = RandomStrings(random, count, "abAB\xE9z", 4);
    Strings expected = a;
    std::sort(expected.begin(), expected.end(), LessOrdinal);
    SortAscending(a, 0, count - 1);
    EXPECT_EQ(a, expected) << count;
  }
}

TEST(QuickSort, FoldingOnceMakesTheSameExchangesAsFoldingEveryComparison) {
  std::mt19937 random(11);
  for (int round = 0; round < 50; ++round) {
    const int count = 1 + static_cast<int>(random() % 300);
    const int startChar = 1 + static_cast<int>(random() % 2);
    // Few distinct folded keys, so many equal keys whose order shows every exchange.
    const Strings input = RandomStrings(random, count, "aAbB\xE9\xC9", 3);

    Strings expected = input;
    FoldingSortPerComparison(expected, 0, count - 1, startChar);
    Strings descending = input;
    SortDescendingEx(descending, 0, count - 1, true, startChar);
    ASSERT_EQ(descending, expected) << "round " << round;

    // The ascending form must give exactly the reverse of the descending one, including the order
    // of equal keys.
    std::reverse(expected.begin(), expected.end());
    Strings ascending = input;
    SortAscendingEx(ascending, 0, count - 1, true, startChar);
    ASSERT_EQ(ascending, expected) << "round " << round;
  }
}

TEST(QuickSort, LongRunsOfEqualAndSortedKeys) {
  // 100000 equal keys and then an already sorted run must both come back unchanged.
  Strings same(100000, "same");
  SortAscendingEx(same, 0, 99999, true);
  EXPECT_EQ(same, Strings(100000, "same"));

  Strings sorted;
  for (int k = 0; k < 100000; ++k) sorted.push_back(std::to_string(1000000 + k));
  Strings a = sorted;
  SortAscending(a, 0, 99999);
  EXPECT_EQ(a, sorted);
}

}  // namespace
}  // namespace tovl
