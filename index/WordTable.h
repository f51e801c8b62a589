#pragma once
// A set of different words, each numbered in the order it was added (1 for the first), found
// through open addressing on a fast hash of its characters. Each slot holds a word's first
// eight characters, its length and part of its hash, so a word of up to eight characters is
// recognised in its slot alone; the characters of longer words are kept one after another in
// one block.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/WordKey.h"

namespace tovl {

class WordTable {
 public:
  void Clear(std::size_t expectedWords);
  // The word's number, or 0 when the table does not hold it.
  std::int32_t Find(const WordKey& key) const;
  std::int32_t Find(std::string_view word) const { return Find(WordKey(word)); }
  // The word's number, adding the word when new; isNew tells which.
  std::int32_t Add(const WordKey& key, bool& isNew);
  std::int32_t Add(std::string_view word, bool& isNew) { return Add(WordKey(word), isNew); }

  std::int32_t size() const { return static_cast<std::int32_t>(starts_.size()) - 1; }
  std::string_view Word(std::int32_t number) const {
    return std::string_view(chars_).substr(starts_[number - 1], starts_[number] - starts_[number - 1]);
  }

 private:
  struct Slot {
    std::uint64_t head;   // WordKey::head
    std::uint32_t check;  // the high half of the hash, its low byte replaced by the length
    std::int32_t number;  // 0 = free
  };
  static std::uint32_t CheckOf(const WordKey& key);
  bool Holds(const Slot& slot, const WordKey& key, std::uint32_t check) const;
  std::size_t SlotOf(const WordKey& key) const;
  void Grow();

  std::string chars_;                   // every word, one after another
  std::vector<std::size_t> starts_{0};  // word k is chars_[starts_[k - 1] .. starts_[k])
  std::vector<std::uint64_t> hashes_;   // hashes_[k - 1]: the hash of word k, for growing
  std::vector<Slot> slots_;
};

}  // namespace tovl
