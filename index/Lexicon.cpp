/*
 * Word numbers index counts_ at number − 1, and counted_ lists the words touched in the current
 * file, so StartFile resets only those. The sorted word order is built only when asked, and
 * ScaledCount maps a file's raw counts onto 1..255 against its largest count.
 */
#include "index/Lexicon.h"

#include <algorithm>
#include <cmath>

#include "common/Ordinal.h"

namespace tovl {
namespace {

constexpr std::size_t kInitialWords = 1000;

}  // namespace

void Lexicon::Reset() {
  words_.Clear(kInitialWords);
  counts_.clear();
  counted_.clear();
  maxCount_ = 0;
}

void Lexicon::StartFile() {
  // Only the words counted in the last file are zeroed, so a new file costs as much as the old
  // file's words, not the whole lexicon.
  for (const std::int32_t number : counted_) counts_[number - 1] = 0;
  counted_.clear();
  maxCount_ = 0;
}

std::vector<std::int32_t> Lexicon::WordNumbersInOrder() const {
  std::vector<std::pair<std::string_view, std::int32_t>> words(words_.size());
  // Word numbers start at 1, so slot k − 1 holds word k.
  for (std::int32_t k = 1; k <= words_.size(); ++k) words[k - 1] = {words_.Word(k), k};
  std::sort(words.begin(), words.end(),
            [](const auto& a, const auto& b) { return LessOrdinal(a.first, b.first); });
  std::vector<std::int32_t> numbers(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) numbers[i] = words[i].second;
  return numbers;
}

std::uint8_t ScaledCount(std::uint8_t count, std::uint8_t maxCount) {
  // With a largest count of 255 the formula would give the count back unchanged.
  if (maxCount == Lexicon::kMaxCount) return count;
  // Example: count 3 with largest 6 gives 127.5, which becomes 128 under the default rounding.
  const double scaled = std::nearbyint(count * static_cast<double>(Lexicon::kMaxCount) / maxCount);
  return scaled < 1 ? 1 : static_cast<std::uint8_t>(scaled);
}

}  // namespace tovl
