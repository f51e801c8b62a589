#pragma once
// A set of different words, each numbered in the order it was added (1 for the first), found
// through open addressing on a fast hash of its characters. The words are kept one after
// another in one block of characters; each slot keeps a part of its word's hash, so a probe
// compares characters only when the hashes agree.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

class WordTable {
 public:
  void Clear(std::size_t expectedWords);
  // The word's number, or 0 when the table does not hold it.
  std::int32_t Find(std::string_view word) const;
  // The word's number, adding the word when new; isNew tells which.
  std::int32_t Add(std::string_view word, bool& isNew);

  std::int32_t size() const { return static_cast<std::int32_t>(starts_.size()) - 1; }
  std::string_view Word(std::int32_t number) const {
    return std::string_view(chars_).substr(starts_[number - 1], starts_[number] - starts_[number - 1]);
  }

 private:
  struct Slot {
    std::uint32_t tag;    // the high half of the word's hash
    std::int32_t number;  // 0 = free
  };
  static std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
  std::size_t SlotOf(std::string_view word, std::uint64_t hash) const;
  void Grow();

  std::string chars_;                  // every word, one after another
  std::vector<std::size_t> starts_{0};  // word k is chars_[starts_[k - 1] .. starts_[k])
  std::vector<std::uint64_t> hashes_;  // hashes_[k - 1]: the hash of word k, for growing
  std::vector<Slot> slots_;
};

}  // namespace tovl
