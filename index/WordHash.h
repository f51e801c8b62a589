#pragma once
// A fast hash for short words (FNV-1a), for the lexicon and the common-word list.
#include <cstdint>
#include <string_view>

namespace tovl {

struct WordHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view word) const {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
  }
};

}  // namespace tovl
