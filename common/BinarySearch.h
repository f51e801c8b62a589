#pragma once
// Binary search of a target in an array sorted ascending in the ordinal order of
// common/Ordinal.h. The items searched are positions 1 to n of the caller's vector; element 0
// is never read.
//
// Returns true when found, with lngPosition the position of an item whose key equals the
// target (any one of several equal items). When not found, lngPosition is minus the position
// at which the target would be inserted to keep the order (-1 to -(n + 1)); n = 0 gives -1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Ordinal.h"

namespace tovl {

// The search over positions 1..n; keyAt(i) is the key of position i.
template <class KeyAt>
bool BinarySearchKeys(std::string_view target, std::int32_t n, std::int32_t& lngPosition,
                      const KeyAt& keyAt) {
  if (n <= 0) {
    lngPosition = -1;
    return false;
  }
  if (CompareOrdinal(target, keyAt(1)) < 0) {
    lngPosition = -1;
    return false;
  }
  if (CompareOrdinal(target, keyAt(n)) > 0) {
    lngPosition = -(n + 1);
    return false;
  }
  if (n == 1) {
    lngPosition = 1;
    return true;
  }
  std::int32_t lo = 1;
  std::int32_t hi = n;
  std::int32_t m = n / 2;
  for (;;) {
    const int order = CompareOrdinal(target, keyAt(m));
    if (order == 0) {
      lngPosition = m;
      return true;
    }
    if (order < 0) {
      if (m == lo) {
        lngPosition = -lo;
        return false;
      }
      hi = m - 1;
      m -= (m - lo + 1) / 2;
    } else {
      if (m == hi) {
        lngPosition = -(hi + 1);
        return false;
      }
      lo = m + 1;
      m += (hi - m + 1) / 2;
    }
  }
}

// Key of position i: array[i] from its intStartChar-th character on.
inline bool BinarySearchStrings(std::string_view target, const std::vector<std::string>& array,
                                std::int32_t n, std::int32_t& lngPosition, int intStartChar = 1) {
  return BinarySearchKeys(target, n, lngPosition, [&](std::int32_t i) {
    return KeyFrom(array[static_cast<std::size_t>(i)], intStartChar);
  });
}

}  // namespace tovl
