#pragma once
// The one order of strings the sorts and the searches share: character codes compared from the
// left as unsigned bytes, a prefix before any longer string. No locale and no case folding, so
// "Z" < "a" and "\xE9" (e acute) comes after "z". The lexicon the index run writes is searched
// by the search module in this order, so both sides must compare through this header.
#include <algorithm>
#include <cstring>
#include <string_view>

namespace tovl {

// Negative, zero or positive as a is before, equal to or after b.
inline int CompareOrdinal(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  if (common > 0) {
    // memcmp compares the bytes as unsigned char, whatever the signedness of char.
    const int order = std::memcmp(a.data(), b.data(), common);
    if (order != 0) return order;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

inline bool LessOrdinal(std::string_view a, std::string_view b) { return CompareOrdinal(a, b) < 0; }

// The key of s from its intStartChar-th character on (counted from 1); empty past the end.
inline std::string_view KeyFrom(std::string_view s, int intStartChar) {
  const std::size_t skip = intStartChar > 1 ? static_cast<std::size_t>(intStartChar - 1) : 0;
  return skip < s.size() ? s.substr(skip) : std::string_view();
}

}  // namespace tovl
