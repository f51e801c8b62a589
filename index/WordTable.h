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
  std::int32_t Find(const WordKey& key) const {
    return slots_.empty() ? 0 : slots_[SlotOf(key)].number;
  }
  std::int32_t Find(std::string_view word) const { return Find(WordKey(word)); }
  // The word's number, adding the word when new; isNew tells which.
  std::int32_t Add(const WordKey& key, bool& isNew) {
    if (slots_.empty()) Clear(0);
    const std::size_t slot = SlotOf(key);
    isNew = slots_[slot].number == 0;
    return isNew ? Insert(slot, key) : slots_[slot].number;
  }
  std::int32_t Add(std::string_view word, bool& isNew) { return Add(WordKey(word), isNew); }

  std::int32_t size() const { return static_cast<std::int32_t>(starts_.size()) - 1; }
  std::string_view Word(std::int32_t number) const {
    return std::string_view(chars_).substr(starts_[number - 1],
                                           starts_[number] - starts_[number - 1]);
  }

 private:
  static constexpr std::size_t kInlineLength = 8;  // characters a slot holds of its word
  static constexpr std::uint32_t kLongLength = 0xFF;

  struct Slot {
    std::uint64_t head;   // WordKey::head
    std::uint32_t check;  // the high half of the hash, its low byte replaced by the length
    std::int32_t number;  // 0 = free
  };
  static std::uint32_t CheckOf(const WordKey& key) {
    const auto length =
        static_cast<std::uint32_t>(key.text.size() < kLongLength ? key.text.size() : kLongLength);
    return (static_cast<std::uint32_t>(key.hash >> 32) & ~kLongLength) | length;
  }
  bool Holds(const Slot& slot, const WordKey& key, std::uint32_t check) const {
    if (slot.check != check || slot.head != key.head) return false;
    return key.text.size() <= kInlineLength || Word(slot.number) == key.text;
  }
  // The slot that holds the word, or the free slot where it would go.
  std::size_t SlotOf(const WordKey& key) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t check = CheckOf(key);
    for (std::size_t slot = key.hash & mask;; slot = (slot + 1) & mask) {
      if (slots_[slot].number == 0 || Holds(slots_[slot], key, check)) return slot;
    }
  }
  // Puts a new word into its free slot; its number.
  std::int32_t Insert(std::size_t slot, const WordKey& key);
  void Grow();

  std::string chars_;                   // every word, one after another
  std::vector<std::size_t> starts_{0};  // word k is chars_[starts_[k - 1] .. starts_[k])
  std::vector<std::uint64_t> hashes_;   // hashes_[k - 1]: the hash of word k, for growing
  std::vector<Slot> slots_;
};

}  // namespace tovl
