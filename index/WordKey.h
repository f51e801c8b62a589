#pragma once
// What a word table needs to know of a word before it looks at any stored word: its first
// eight bytes as one number (zero-padded), and a hash of all its bytes. The bytes are taken
// eight or four at a time, with overlapping loads at the end instead of a byte loop.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tovl {

struct WordKey {
  explicit WordKey(std::string_view word);

  std::string_view text;
  std::uint64_t head;  // the first 8 bytes, byte i at bits 8i (the rest zero)
  std::uint64_t hash;
};

namespace word_key {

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

// Bytes 0 .. n - 1 (n at most 8) of p in the little-endian order of Load64.
inline std::uint64_t Head(const char* p, std::size_t n) {
  if (n >= 8) return Load64(p);
  if (n >= 4) return Load32(p) | Load32(p + n - 4) << (8 * (n - 4));
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < n; ++i)
    head |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return head;
}

}  // namespace word_key

inline WordKey::WordKey(std::string_view word)
    : text(word), head(word_key::Head(word.data(), word.size())) {
  using namespace word_key;
  const std::size_t n = word.size();
  std::uint64_t h = (n * 0x9e3779b97f4a7c15ull) ^ head;
  if (n > 8) {
    for (std::size_t i = 8; i < n; i += 8) h = Mix(h) ^ Load64(word.data() + std::min(i, n - 8));
  }
  hash = Mix(h);
}

}  // namespace tovl
