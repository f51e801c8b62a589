#include "search/ExtractFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/StagedFile.h"
#include "doctext/DocxDetect.h"
#include "search/ExtractText.h"

namespace tovl {
namespace {

// The extracts of a file are counted in 16 bits: a file that fills the count ends its scan.
constexpr std::int16_t kMostExtracts = std::numeric_limits<std::int16_t>::max();

constexpr std::size_t kReadSize = 16 * kBlockSize;

}  // namespace

void ExtractFinder::Clear() {
  extracts.clear();
  numExtracts = 0;
}

void ExtractFinder::StartScan() {
  Clear();
  lngTextPosition_ = 1;
  intPositionClass_ = 0;
  intHighestClass_ = 0;
  // The tree is made again only when the words changed, not for every file of a report.
  if (words_.Words() != searchWords) words_ = SearchWordTree(searchWords);
  if (phrase_.Words() != searchWords) phrase_ = PhraseSearch(searchWords);
  blnFilterBlocks_ = phraseCheckOnly && searchType == SearchType::ExactPhrase;
  if (blnFilterBlocks_) phraseFilter_ = RawPhraseFilter(searchWords);
}

void ExtractFinder::FindOccurrences(const std::string& path) {
  if (std::optional<ConvertedDocument> document = convertedTexts.Read(path)) {
    StartScan();
    if (!document->status.Ok()) {
      documents_.DocumentNotRead(document->status, path, phraseCheckOnly);
      return;
    }
    lngFileLength_ = static_cast<std::int64_t>(document->text.size());
    ScanBlocks(document->text.data(), document->text.size());
    return;
  }
  if (IsDocxFile(path)) {
    StartScan();
    std::string text;
    if (const Status read = DocxToText(path, text, documents_); !read.Ok()) {
      documents_.DocumentNotRead(read, path, phraseCheckOnly);
      return;
    }
    lngFileLength_ = static_cast<std::int64_t>(text.size());
    ScanBlocks(text.data(), text.size());
    return;
  }
  FindOccurrencesInBytes(path);
}

void ExtractFinder::FindOccurrencesInBytes(const std::string& path) {
  StartScan();
  InputFile file;
  if (!file.Open(path).Ok()) return;
  lngFileLength_ = file.Status().st_size;
  // The file is read many blocks at a time into a buffer kept from file to file.
  if (readBuffer_.empty()) readBuffer_.resize(kReadSize);
  for (;;) {
    if (abandon != nullptr && abandon->load()) return;
    const std::ptrdiff_t count = file.Read(readBuffer_.data(), readBuffer_.size());
    if (count <= 0 || !ScanBlocks(readBuffer_.data(), static_cast<std::size_t>(count)) ||
        static_cast<std::size_t>(count) < readBuffer_.size()) {
      return;
    }
  }
}

bool ExtractFinder::ScanBlocks(char* bytes, std::size_t count) {
  for (std::size_t offset = 0; offset < count; offset += kBlockSize) {
    char* block = bytes + offset;
    const std::size_t n = std::min(kBlockSize, count - offset);
    // A phrase check passes over the blocks that surely cannot hold the phrase; positions in
    // the file do not matter to it.
    if (blnFilterBlocks_ && !phraseFilter_.MayHold(std::string_view(block, n))) continue;
    BlankMarkup(block, n);
    block_.Prepare(std::string_view(block, n));
    phrase_.NewBlock();
    if (!FindBlockOccurrences()) return false;
    if (maxNumExtracts != -1 && numExtracts > kExtractScanFactor * maxNumExtracts) {
      return false;
    }
    lngTextPosition_ += block_.lngLength;
  }
  return true;
}

bool ExtractFinder::FindBlockOccurrences() {
  if (searchWords.empty()) return false;
  lngSearchStart_ = 1;
  const std::int32_t h = 10 * (sizeOfExtract + 1);
  return searchType == SearchType::ExactPhrase ? FindPhraseOccurrences(h) : FindWordOccurrences(h);
}

bool ExtractFinder::FindWordOccurrences(std::int32_t h) {
  // The earliest occurrence at or after the search start, the earlier word in the list where
  // several begin at one place; the search start only moves forward.
  words_.FindWholeWords(block_.strMatchText, wordPlaces_);
  for (auto next = wordPlaces_.begin();; ++next) {
    const auto from = static_cast<std::size_t>(lngSearchStart_ - 1);
    next = std::find_if(next, wordPlaces_.end(),
                        [&](const WordPlace& place) { return place.position >= from; });
    if (next == wordPlaces_.end()) return true;
    const auto lngPosition = static_cast<std::int32_t>(next->position) + 1;
    strExtract_ = MakeExtract(lngPosition, searchWords[next->word], h);
    SetPositionClass(lngPosition);
    if (!StoreExtract()) return false;
  }
}

bool ExtractFinder::FindPhraseOccurrences(std::int32_t h) {
  const std::string& match = block_.strMatchText;
  const auto n = static_cast<std::int32_t>(match.size());
  while (lngSearchStart_ <= n) {
    const std::optional<PhrasePlace> place =
        phrase_.From(match, static_cast<std::size_t>(lngSearchStart_ - 1));
    if (!place) return true;
    if (phraseCheckOnly) {
      phraseFound = true;
      return false;
    }
    const auto lngFirst = static_cast<std::int32_t>(place->first) + 1;
    const auto lngLast = static_cast<std::int32_t>(place->last) + 1;
    const auto lngMiddle = static_cast<std::int32_t>(std::nearbyint((lngFirst + lngLast) / 2.0));
    strExtract_ = MakeExtract(lngMiddle, searchWords[searchWords.size() / 2], h);
    SetPositionClass(lngFirst);
    if (!StoreExtract()) return false;
  }
  return true;
}

std::string ExtractFinder::MakeExtract(std::int32_t lngPosition, const std::string& strWord,
                                       std::int32_t h) {
  std::int32_t lngEnd = 0;
  std::string extract = CutExtract(block_.strDisplayText, lngPosition, strWord, h, lngEnd);
  HighlightWords(extract, words_, searchType == SearchType::ExactPhrase);
  // The search always moves on, also past a one-letter word on the block's last character.
  lngSearchStart_ =
      lngEnd > lngPosition ? lngEnd : lngPosition + static_cast<std::int32_t>(strWord.size());
  return "... " + extract + " ...";
}

void ExtractFinder::SetPositionClass(std::int32_t lngPosition) {
  // The tenth of the file, halves rounded to the even number.
  const double tenth = std::nearbyint(static_cast<double>(lngTextPosition_ + lngPosition) /
                                      static_cast<double>(lngFileLength_) * 10);
  const auto intClass = static_cast<std::int16_t>(std::clamp(tenth, 1.0, 9.0));
  intPositionClass_ = std::max(intHighestClass_, intClass);
  intHighestClass_ = intPositionClass_;
}

bool ExtractFinder::StoreExtract() {
  std::string entry = std::to_string(intPositionClass_) + "} " + strExtract_;
  if (numExtracts > 0 && entry == extracts.back()) return true;
  extracts.push_back(std::move(entry));
  ++numExtracts;
  if (numExtracts == kMostExtracts) return false;
  return maxNumExtracts == -1 || kExtractScanFactor * maxNumExtracts >= numExtracts;
}

}  // namespace tovl
