#pragma once
// The lexicon of an index run: every different word with its number (the order in which the
// run met it, 1 for the first) and its count in the file being read.
//
// Words are found through a hash table; the ascending order the index file lists them in is
// made once, when the lexicon is written.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "index/WordTable.h"

namespace tovl {

class Lexicon {
 public:
  // A count stops here; a file's most frequent word is scaled to it.
  static constexpr std::uint8_t kMaxCount = 255;

  // Empty lexicon: no words, room for 1000.
  void Reset();
  // Clears the counts of the current file.
  void StartFile();
  // Counts one occurrence of word in the current file (at most 255), adding the word when new.
  // Returns the word's number; isNew tells whether the word was added.
  std::int32_t AddWord(const WordKey& word, bool& isNew) {
    const std::int32_t number = words_.Add(word, isNew);
    if (isNew) counts_.push_back(0);
    std::uint8_t& count = counts_[number - 1];
    if (count == 0) counted_.push_back(number);
    if (count < kMaxCount) ++count;
    if (count > maxCount_) maxCount_ = count;
    return number;
  }
  std::int32_t AddWord(std::string_view word, bool& isNew) { return AddWord(WordKey(word), isNew); }

  std::int32_t NumWords() const { return words_.size(); }
  // The largest count of the current file; 0 when no word was counted in it.
  std::uint8_t MaxCount() const { return maxCount_; }
  std::string_view Word(std::int32_t number) const { return words_.Word(number); }
  std::uint8_t Count(std::int32_t number) const { return counts_[number - 1]; }
  // Numbers of the words counted in the current file, in the order first met.
  std::span<const std::int32_t> CountedWords() const { return counted_; }

  // Word numbers in ascending ordinal order of their words.
  std::vector<std::int32_t> WordNumbersInOrder() const;

 private:
  WordTable words_;
  std::vector<std::uint8_t> counts_;   // counts_[k - 1]: count of word k in the current file
  std::vector<std::int32_t> counted_;  // words with a count above 0 in the current file
  std::uint8_t maxCount_ = 0;
};

// A file's count scaled so that its most frequent word gets 255: count × 255 / largest count,
// rounded half to even, at least 1.
std::uint8_t ScaledCount(std::uint8_t count, std::uint8_t maxCount);

}  // namespace tovl
