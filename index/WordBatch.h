#pragma once
// Words cut from a file on one thread, for the lexicon on another: each word with its key, its
// bytes held by the batch, and where the lines that gave words ended.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "index/WordKey.h"

namespace tovl {

class WordBatch {
 public:
  static constexpr std::size_t kMostWords = 4096;

  bool Full() const { return words_.size() >= kMostWords; }
  // Copies the word's bytes in; its key stays as it was computed.
  void Add(const WordKey& word) {
    words_.push_back(word);
    offsets_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    bytes_.insert(bytes_.end(), word.text.begin(), word.text.end());
  }
  // A line ends after the words added so far, if it gave any since the last line end.
  void EndLine() {
    if (!words_.empty() && (lineEnds_.empty() || lineEnds_.back() != words_.size()))
      lineEnds_.push_back(static_cast<std::uint32_t>(words_.size()));
  }
  // Points the words at the batch's own bytes; nothing is added after this. The bytes stay in
  // place when the batch is moved.
  void Seal() {
    for (std::size_t i = 0; i < words_.size(); ++i)
      words_[i].text = {bytes_.data() + offsets_[i], words_[i].text.size()};
  }

  const std::vector<WordKey>& Words() const { return words_; }
  // Ascending counts of words after which a line ended.
  const std::vector<std::uint32_t>& LineEnds() const { return lineEnds_; }
  std::size_t Bytes() const {
    return bytes_.size() + words_.size() * (sizeof(WordKey) + sizeof(std::uint32_t));
  }

 private:
  std::vector<WordKey> words_;
  std::vector<std::uint32_t> offsets_;
  std::vector<char> bytes_;
  std::vector<std::uint32_t> lineEnds_;
};

}  // namespace tovl
