#include "index/WordTable.h"

#include <algorithm>
#include <bit>

namespace tovl {
namespace {

constexpr std::size_t kInlineLength = 8;  // characters a slot holds of its word
constexpr std::uint32_t kLongLength = 0xFF;

}  // namespace

void WordTable::Clear(std::size_t expectedWords) {
  chars_.clear();
  chars_.reserve(expectedWords * 8);
  starts_.assign(1, 0);
  starts_.reserve(expectedWords + 1);
  hashes_.clear();
  hashes_.reserve(expectedWords);
  slots_.assign(std::bit_ceil(expectedWords * 2 + 16), Slot{0, 0, 0});
}

std::uint32_t WordTable::CheckOf(const WordKey& key) {
  const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(key.text.size(), kLongLength));
  return (static_cast<std::uint32_t>(key.hash >> 32) & ~kLongLength) | length;
}

bool WordTable::Holds(const Slot& slot, const WordKey& key, std::uint32_t check) const {
  if (slot.check != check || slot.head != key.head) return false;
  return key.text.size() <= kInlineLength || Word(slot.number) == key.text;
}

std::size_t WordTable::SlotOf(const WordKey& key) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t check = CheckOf(key);
  for (std::size_t slot = key.hash & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot].number == 0 || Holds(slots_[slot], key, check)) return slot;
  }
}

std::int32_t WordTable::Find(const WordKey& key) const {
  return slots_.empty() ? 0 : slots_[SlotOf(key)].number;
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

std::int32_t WordTable::Add(const WordKey& key, bool& isNew) {
  if (slots_.empty()) Clear(0);
  const std::size_t slot = SlotOf(key);
  isNew = slots_[slot].number == 0;
  if (!isNew) return slots_[slot].number;
  chars_ += key.text;
  starts_.push_back(chars_.size());
  hashes_.push_back(key.hash);
  slots_[slot] = {key.head, CheckOf(key), size()};
  if (static_cast<std::size_t>(size()) * 2 > slots_.size()) Grow();
  return size();
}

}  // namespace tovl
