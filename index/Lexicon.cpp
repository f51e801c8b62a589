#include "index/Lexicon.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/Ordinal.h"

namespace tovl {
namespace {

constexpr std::size_t kInitialWords = 1000;
constexpr std::uint8_t kMaxCount = 255;

std::size_t HashOf(std::string_view word) { return std::hash<std::string_view>{}(word); }

}  // namespace

void Lexicon::InitLexicon() {
  words_.clear();
  words_.reserve(kInitialWords);
  counts_.clear();
  counted_.clear();
  slots_.assign(2048, 0);
  bytMaxCount_ = 0;
}

void Lexicon::StartFile() {
  for (const std::int32_t number : counted_) counts_[number - 1] = 0;
  counted_.clear();
  bytMaxCount_ = 0;
}

std::size_t Lexicon::SlotOf(std::string_view word) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = HashOf(word) & mask;; slot = (slot + 1) & mask) {
    const std::int32_t number = slots_[slot];
    if (number == 0 || words_[number - 1] == word) return slot;
  }
}

void Lexicon::GrowTable() {
  std::vector<std::int32_t> old(slots_.size() * 2, 0);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const std::int32_t number : old) {
    if (number == 0) continue;
    std::size_t slot = HashOf(words_[number - 1]) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = number;
  }
}

std::int32_t Lexicon::AddWordToLexicon(std::string_view word, bool& blnNew) {
  if (slots_.empty()) InitLexicon();
  const std::size_t slot = SlotOf(word);
  std::int32_t number = slots_[slot];
  blnNew = number == 0;
  if (blnNew) {
    words_.emplace_back(word);
    counts_.push_back(0);
    number = lngNumWords();
    slots_[slot] = number;
    if (words_.size() * 2 > slots_.size()) GrowTable();
  }
  std::uint8_t& count = counts_[number - 1];
  if (count == 0) counted_.push_back(number);
  if (count < kMaxCount) ++count;
  bytMaxCount_ = std::max(bytMaxCount_, count);
  return number;
}

std::vector<std::int32_t> Lexicon::WordNumbersInOrder() const {
  std::vector<std::int32_t> numbers(words_.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<std::int32_t>(i + 1);
  std::sort(numbers.begin(), numbers.end(), [this](std::int32_t a, std::int32_t b) {
    return LessOrdinal(words_[a - 1], words_[b - 1]);
  });
  return numbers;
}

std::uint8_t ScaledCount(std::uint8_t bytCount, std::uint8_t bytMaxCount) {
  if (bytMaxCount == kMaxCount) return bytCount;
  const double scaled = std::nearbyint(bytCount * 255.0 / bytMaxCount);
  return scaled < 1 ? 1 : static_cast<std::uint8_t>(scaled);
}

}  // namespace tovl
