#include "index/Lexicon.h"

#include <algorithm>
#include <cmath>

#include "common/Ordinal.h"

namespace tovl {
namespace {

constexpr std::size_t kInitialWords = 1000;
constexpr std::uint8_t kMaxCount = 255;

}  // namespace

void Lexicon::InitLexicon() {
  words_.Clear(kInitialWords);
  counts_.clear();
  counted_.clear();
  bytMaxCount_ = 0;
}

void Lexicon::StartFile() {
  for (const std::int32_t number : counted_) counts_[number - 1] = 0;
  counted_.clear();
  bytMaxCount_ = 0;
}

std::int32_t Lexicon::AddWordToLexicon(const WordKey& word, bool& blnNew) {
  const std::int32_t number = words_.Add(word, blnNew);
  if (blnNew) counts_.push_back(0);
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
    return LessOrdinal(words_.Word(a), words_.Word(b));
  });
  return numbers;
}

std::uint8_t ScaledCount(std::uint8_t bytCount, std::uint8_t bytMaxCount) {
  if (bytMaxCount == kMaxCount) return bytCount;
  const double scaled = std::nearbyint(bytCount * 255.0 / bytMaxCount);
  return scaled < 1 ? 1 : static_cast<std::uint8_t>(scaled);
}

}  // namespace tovl
