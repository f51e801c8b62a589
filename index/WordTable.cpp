/*
 * Insert appends a word's characters, end offset and hash, then fills its slot; Grow doubles the
 * slots and re-places each one from the kept hashes.
 */
#include "index/WordTable.h"

#include <bit>

namespace tovl {

void WordTable::Clear(std::size_t expectedWords) {
  chars_.clear();
  chars_.reserve(expectedWords * 8);
  starts_.assign(1, 0);
  starts_.reserve(expectedWords + 1);
  hashes_.clear();
  hashes_.reserve(expectedWords);
  // A power of two, over twice the expected count, so a hash can be masked instead of divided: 0
  // words give 16 slots.
  slots_.assign(std::bit_ceil(expectedWords * 2 + 16), Slot{0, 0, 0});
}

void WordTable::Grow() {
  std::vector<Slot> old(slots_.size() * 2, Slot{0, 0, 0});
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.number == 0) continue;
    std::size_t slot = hashes_[s.number - 1] & mask;
    while (slots_[slot].number != 0) slot = (slot + 1) & mask;
    slots_[slot] = s;
  }
}

std::int32_t WordTable::Insert(std::size_t slot, const WordKey& key) {
  chars_ += key.text;
  starts_.push_back(chars_.size());
  hashes_.push_back(key.hash);
  slots_[slot] = {key.head, CheckOf(key), size()};
  // Doubling once over half full leaves SlotOf's probe always a free slot to stop at.
  if (static_cast<std::size_t>(size()) * 2 > slots_.size()) Grow();
  return size();
}

}  // namespace tovl
