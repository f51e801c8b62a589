#pragma once
// A set of different words, each numbered in the order it was added (1 for the first), found
// through open addressing on a fast hash of its characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

class WordTable {
 public:
  void Clear(std::size_t expectedWords);
  // The word's number, or 0 when the table does not hold it.
  std::int32_t Find(std::string_view word) const { return slots_.empty() ? 0 : slots_[SlotOf(word)]; }
  // The word's number, adding the word when new; isNew tells which.
  std::int32_t Add(std::string_view word, bool& isNew);

  std::int32_t size() const { return static_cast<std::int32_t>(words_.size()); }
  const std::string& Word(std::int32_t number) const { return words_[number - 1]; }

 private:
  std::size_t SlotOf(std::string_view word) const;
  void Grow();

  std::vector<std::string> words_;   // words_[k - 1] is word number k
  std::vector<std::int32_t> slots_;  // 0 = free, else a word number
};

}  // namespace tovl
