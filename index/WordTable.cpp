#include "index/WordTable.h"

#include <bit>

#include "index/WordHash.h"

namespace tovl {

void WordTable::Clear(std::size_t expectedWords) {
  chars_.clear();
  chars_.reserve(expectedWords * 8);
  starts_.assign(1, 0);
  starts_.reserve(expectedWords + 1);
  hashes_.clear();
  hashes_.reserve(expectedWords);
  slots_.assign(std::bit_ceil(expectedWords * 2 + 16), Slot{0, 0});
}

std::size_t WordTable::SlotOf(std::string_view word, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& s = slots_[slot];
    if (s.number == 0 || (s.tag == tag && Word(s.number) == word)) return slot;
  }
}

std::int32_t WordTable::Find(std::string_view word) const {
  return slots_.empty() ? 0 : slots_[SlotOf(word, HashWord(word))].number;
}

void WordTable::Grow() {
  slots_.assign(slots_.size() * 2, Slot{0, 0});
  const std::size_t mask = slots_.size() - 1;
  for (std::int32_t number = 1; number <= size(); ++number) {
    const std::uint64_t hash = hashes_[number - 1];
    std::size_t slot = hash & mask;
    while (slots_[slot].number != 0) slot = (slot + 1) & mask;
    slots_[slot] = {TagOf(hash), number};
  }
}

std::int32_t WordTable::Add(std::string_view word, bool& isNew) {
  if (slots_.empty()) Clear(0);
  const std::uint64_t hash = HashWord(word);
  const std::size_t slot = SlotOf(word, hash);
  isNew = slots_[slot].number == 0;
  if (!isNew) return slots_[slot].number;
  chars_ += word;
  starts_.push_back(chars_.size());
  hashes_.push_back(hash);
  slots_[slot] = {TagOf(hash), size()};
  if (static_cast<std::size_t>(size()) * 2 > slots_.size()) Grow();
  return size();
}

}  // namespace tovl
