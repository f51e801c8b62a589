#include "common/QuickSort.h"

#include <string_view>
#include <utility>

#include "common/CharClasses.h"
#include "common/Ordinal.h"

namespace tovl {

namespace {

// Hoare partitioning around the key of the middle element, taken once, descending.
// keyAt(k) is the key of position k; exchange(k, l) swaps two positions.
// The two parts left by a partition are disjoint and sorted independently, so sorting the
// smaller one first by recursion and the larger one in this loop gives the same exchanges as
// any other order, with a recursion depth of at most log2 of the range.
template <class KeyAt, class Exchange>
void Descending(int lo, int hi, const KeyAt& keyAt, const Exchange& exchange) {
  while (lo < hi) {
    int i = lo;
    int j = hi;
    const std::string pivot(keyAt(lo + (hi - lo) / 2));
    for (;;) {
      while (i < hi && CompareOrdinal(keyAt(i), pivot) > 0) ++i;
      while (j > lo && CompareOrdinal(keyAt(j), pivot) < 0) --j;
      if (i > j) break;
      if (i < j) exchange(i, j);
      ++i;
      --j;
      if (i > j) break;
    }
    if (j - lo < hi - i) {
      Descending(lo, j, keyAt, exchange);
      lo = i;
    } else {
      Descending(i, hi, keyAt, exchange);
      hi = j;
    }
  }
}

void Reverse(std::vector<std::string>& array, int lo, int hi) {
  for (; lo < hi; ++lo, --hi) std::swap(array[lo], array[hi]);
}

}  // namespace

void SortDescending(std::vector<std::string>& array, int lo, int hi, int intStartChar) {
  Descending(
      lo, hi, [&](int k) { return KeyFrom(array[k], intStartChar); },
      [&](int k, int l) { std::swap(array[k], array[l]); });
}

void SortAscending(std::vector<std::string>& array, int lo, int hi, int intStartChar) {
  SortDescending(array, lo, hi, intStartChar);
  Reverse(array, lo, hi);
}

void SortDescendingEx(std::vector<std::string>& array, int lo, int hi, bool blnFold,
                      int intStartChar) {
  if (!blnFold || lo >= hi) {
    SortDescending(array, lo, hi, intStartChar);
    return;
  }
  // Each folded key is made once and moves along with its string, so the comparisons, and
  // with them the exchanges, are those of folding the keys at every comparison.
  std::vector<std::string> folded;
  folded.reserve(static_cast<std::size_t>(hi - lo) + 1);
  for (int k = lo; k <= hi; ++k) folded.push_back(LowerCase(KeyFrom(array[k], intStartChar)));
  Descending(
      lo, hi, [&](int k) { return std::string_view(folded[k - lo]); },
      [&](int k, int l) {
        std::swap(array[k], array[l]);
        std::swap(folded[k - lo], folded[l - lo]);
      });
}

void SortAscendingEx(std::vector<std::string>& array, int lo, int hi, bool blnFold,
                     int intStartChar) {
  SortDescendingEx(array, lo, hi, blnFold, intStartChar);
  Reverse(array, lo, hi);
}

}  // namespace tovl
