#include "index/WordTable.h"

#include <bit>

#include "index/WordHash.h"

namespace tovl {

void WordTable::Clear(std::size_t expectedWords) {
  words_.clear();
  words_.reserve(expectedWords);
  slots_.assign(std::bit_ceil(expectedWords * 2 + 16), 0);
}

std::size_t WordTable::SlotOf(std::string_view word) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = WordHash{}(word) & mask;; slot = (slot + 1) & mask) {
    const std::int32_t number = slots_[slot];
    if (number == 0 || words_[number - 1] == word) return slot;
  }
}

void WordTable::Grow() {
  std::vector<std::int32_t> old(slots_.size() * 2, 0);
  old.swap(slots_);
  for (const std::int32_t number : old) {
    if (number != 0) slots_[SlotOf(words_[number - 1])] = number;
  }
}

std::int32_t WordTable::Add(std::string_view word, bool& isNew) {
  if (slots_.empty()) Clear(0);
  const std::size_t slot = SlotOf(word);
  isNew = slots_[slot] == 0;
  if (!isNew) return slots_[slot];
  words_.emplace_back(word);
  slots_[slot] = size();
  if (words_.size() * 2 > slots_.size()) Grow();
  return size();
}

}  // namespace tovl
