#pragma once
// A fast hash for short words: the word's bytes are taken eight (or four) at a time, with
// overlapping loads at the end instead of a byte loop, and mixed with its length.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tovl {

namespace word_hash {

inline std::uint64_t Load64(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline std::uint64_t Load32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}

}  // namespace word_hash

// The bytes of a word of up to 8 characters all take part, each at its own place, so two
// different words of the same length never share their input to the final mix.
inline std::uint64_t HashWord(std::string_view word) {
  using namespace word_hash;
  const char* p = word.data();
  const std::size_t n = word.size();
  std::uint64_t h = n * 0x9e3779b97f4a7c15ull;
  if (n > 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) h = Mix(h ^ Load64(p + i));
    h ^= Load64(p + n - 8);
  } else if (n >= 4) {
    h ^= Load32(p) << 32 | Load32(p + n - 4);
  } else if (n > 0) {
    h ^= static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
         static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
         static_cast<unsigned char>(p[n - 1]);
  }
  return Mix(h);
}

}  // namespace tovl
