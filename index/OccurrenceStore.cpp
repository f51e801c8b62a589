#include "index/OccurrenceStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace tovl {
namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;  // occurrences

// The longest a row's text grows per occurrence: a zero run and a byte, "-32767,255,".
constexpr std::size_t kMaxTextPerOccurrence = 11;

// A byte's text with its comma, "0," to "255,", put as four characters of which the first
// length count.
struct ByteText {
  char chars[4];
  unsigned char length;
};

const std::array<ByteText, 256>& ByteTexts() {
  static const std::array<ByteText, 256> texts = [] {
    std::array<ByteText, 256> t{};
    for (int b = 0; b < 256; ++b) {
      char* end = std::to_chars(t[b].chars, t[b].chars + 3, b).ptr;
      *end++ = ',';
      t[b].length = static_cast<unsigned char>(end - t[b].chars);
    }
    return t;
  }();
  return texts;
}

char* PutZeroRun(char* out, long zeros) {
  if (zeros == 1) {
    *out++ = '0';
    *out++ = ',';
  } else if (zeros >= 2) {
    *out++ = '-';
    out = std::to_chars(out, out + 20, zeros).ptr;
    *out++ = ',';
  }
  return out;
}

}  // namespace

void OccurrenceStore::Reset(std::int16_t intNumFilesInRun) {
  numFiles_ = intNumFilesInRun;
  recorded_.clear();
  rowStart_.clear();
  byWord_.clear();
}

void OccurrenceStore::RecordFileCounts(const Lexicon& lexicon, std::int16_t intFileNumber) {
  const std::uint8_t maxCount = lexicon.MaxCount();
  std::array<std::uint8_t, 256> scaled{};  // by count, once worked out (a scaled count is never 0)
  for (const std::int32_t word : lexicon.CountedWords()) {
    if (recorded_.empty() || recorded_.back().size() == kBlockSize) {
      recorded_.emplace_back().reserve(kBlockSize);
    }
    const std::uint8_t count = lexicon.Count(word);
    if (scaled[count] == 0) scaled[count] = ScaledCount(count, maxCount);
    recorded_.back().push_back({word, intFileNumber, scaled[count]});
  }
}

void OccurrenceStore::Finish(std::int32_t lngNumWords) {
  // A counting sort by word keeps the files of each word in the order they were recorded,
  // which is ascending.
  // A data file has at least one row, so there is a row 1 even without a word.
  rowStart_.assign(static_cast<std::size_t>(std::max(lngNumWords, 1)) + 1, 0);
  for (const std::vector<Occurrence>& block : recorded_) {
    for (const Occurrence& o : block) ++rowStart_[o.word];
  }
  for (std::size_t k = 1; k < rowStart_.size(); ++k) rowStart_[k] += rowStart_[k - 1];
  std::vector<std::int64_t> next(rowStart_.begin(), rowStart_.end() - 1);
  byWord_.resize(static_cast<std::size_t>(rowStart_.back()));
  for (std::vector<Occurrence>& block : recorded_) {
    for (const Occurrence& o : block) byWord_[next[o.word - 1]++] = {o.file, o.value};
    std::vector<Occurrence>().swap(block);
  }
  recorded_.clear();
}

void OccurrenceStore::FillRow(std::int32_t k, std::span<std::uint8_t> row) const {
  std::fill(row.begin(), row.end(), 0);
  PutRow(k, row);
}

void OccurrenceStore::PutRow(std::int32_t k, std::span<std::uint8_t> zeros) const {
  for (auto i = rowStart_[k - 1]; i < rowStart_[k]; ++i)
    zeros[byWord_[i].file - 1] = byWord_[i].value;
}

void OccurrenceStore::ClearRow(std::int32_t k, std::span<std::uint8_t> row) const {
  for (auto i = rowStart_[k - 1]; i < rowStart_[k]; ++i) row[byWord_[i].file - 1] = 0;
}

void OccurrenceStore::AppendRowText(std::int32_t k, std::string& out) const {
  const std::array<ByteText, 256>& byteTexts = ByteTexts();
  const std::size_t start = out.size();
  const auto occurrences = static_cast<std::size_t>(rowStart_[k] - rowStart_[k - 1]);
  out.resize(start + (occurrences + 1) * kMaxTextPerOccurrence);
  char* p = out.data() + start;
  long previousFile = 0;
  for (auto i = rowStart_[k - 1]; i < rowStart_[k]; ++i) {
    p = PutZeroRun(p, byWord_[i].file - previousFile - 1);
    const ByteText& text = byteTexts[byWord_[i].value];
    std::memcpy(p, text.chars, sizeof text.chars);
    p += text.length;
    previousFile = byWord_[i].file;
  }
  p = PutZeroRun(p, numFiles_ - previousFile);
  if (p > out.data() + start) --p;  // the last comma
  out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace tovl
