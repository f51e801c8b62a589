#pragma once
// A 64-bit hash of a run of bytes that the derived files beside an index keep to tell a damaged
// part: a check against damage, not against intent. h starts as the number of bytes; each 8 bytes
// in turn, read as a number x in the machine's order, give h = rotl64((h xor x) *
// 0x9E3779B97F4A7C15, 29), and each of the last 0-7 bytes alone likewise.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tovl {

inline std::uint64_t DamageHash(std::string_view bytes) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  std::uint64_t hash = bytes.size();
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = std::rotl((hash ^ word) * kMultiplier, 29);
  }
  for (; at < bytes.size(); ++at) {
    hash = std::rotl((hash ^ static_cast<std::uint8_t>(bytes[at])) * kMultiplier, 29);
  }
  return hash;
}

}  // namespace tovl
