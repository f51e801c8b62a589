/*
 * Reads a document block by block, from a converted text held in memory or from the file's own
 * bytes, and builds a display text together with every occurrence of the search words in it. Open
 * must come first. Each ReadMore then passes whole blocks through AddBlock, which blanks markup,
 * marks where it stood, restores line ends, lets BlockText prepare the match and display text, and
 * appends to text_ while shownAt_ maps block characters to text positions. FindHits then turns
 * match places into Hits at those text positions.
 */
#include "search/HitText.h"

#include <algorithm>
#include <cerrno>

#include "doctext/DocxDetect.h"
#include "search/ConvertedDocument.h"

namespace tovl {

HitText::HitText(std::vector<std::string> words, SearchType searchType)
    : words_(std::move(words)), searchType_(searchType), tree_(words_), phrase_(words_) {}

Status HitText::Open(const std::string& path, DocxQuestions& documents) {
  if (std::optional<ConvertedDocument> document = ReadConvertedDocument(path)) {
    if (!document->status.Ok()) return document->status;
    docxText_ = std::move(document->text);
    docx_ = true;
    size_ = docxText_.size();
  } else if (IsDocxFile(path)) {
    if (Status converted = DocxToText(path, docxText_, documents); !converted.Ok()) {
      return converted;
    }
    docx_ = true;
    size_ = docxText_.size();
  } else {
    if (Status opened = file_.Open(path); !opened.Ok()) return opened;
    size_ = static_cast<std::uint64_t>(file_.Status().st_size);
  }
  // An empty document is complete at once, so ReadMore returns false without reading anything.
  complete_ = size_ == 0;
  return {};
}

bool HitText::ReadMore(std::size_t bytes) {
  if (complete_) return false;
  // Rounds the request up to whole blocks, at least one: were kBlockSize 4096, 5000 bytes would
  // ask for 8192 and 0 for 4096.
  const std::size_t wanted =
      (std::max<std::size_t>(bytes, 1) + kBlockSize - 1) / kBlockSize * kBlockSize;
  const char* raw = nullptr;
  std::size_t count = 0;
  if (docx_) {
    // Converted text is not copied: blocks are taken in place from docxText_.
    raw = docxText_.data() + read_;
    count = std::min<std::size_t>(wanted, docxText_.size() - read_);
  } else {
    readBuffer_.resize(wanted);
    const std::ptrdiff_t got = file_.Read(readBuffer_.data(), wanted);
    raw = readBuffer_.data();
    count = got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  for (std::size_t offset = 0; offset < count; offset += kBlockSize) {
    const std::size_t n = std::min(kBlockSize, count - offset);
    // Each block sees the byte after it, from this read or, past its end, from the document, so a
    // CR ending a block can tell whether an LF follows.
    AddBlock(raw + offset, n, offset + n < count ? raw[offset + n] : ByteAt(read_ + count));
  }
  read_ += count;
  // A file that grew while it is read ends where it was when opened.
  complete_ = count < wanted || read_ >= size_;
  if (complete_) text_.Finish();
  return !complete_;
}

double HitText::ShareRead() const {
  return size_ == 0 ? 1.0 : std::min(1.0, static_cast<double>(read_) / static_cast<double>(size_));
}

char HitText::ByteAt(std::uint64_t offset) const {
  if (offset >= size_) return '\0';
  if (docx_) return docxText_[offset];
  char byte = '\0';
  return file_.ReadAt(offset, &byte, 1) == 1 ? byte : '\0';
}

void HitText::AddBlock(const char* raw, std::size_t count, char following) {
  blanked_.assign(raw, count);
  BlankMarkup(blanked_.data(), count);
  MarkWhereMarkupStood(raw, blanked_);
  KeepLineEnds(raw, following, blanked_);
  block_.Prepare(blanked_);
  text_.Append(block_.strDisplayText, shownAt_);
  FindHits();
}

void HitText::MarkWhereMarkupStood(const char* raw, std::string& blanked) {
  for (std::size_t i = 0; i < blanked.size(); ++i) {
    // Only a byte above the blank that BlankMarkup turned into a blank gets kMarkupBlank, so
    // control bytes such as tabs and line ends stay plain blanks.
    const bool blankedHere = blanked[i] == ' ' && raw[i] != ' ';
    if (blankedHere && static_cast<unsigned char>(raw[i]) > ' ') blanked[i] = kMarkupBlank;
  }
}

void HitText::KeepLineEnds(const char* raw, char following, std::string& blanked) {
  const std::size_t n = blanked.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char next = i + 1 < n ? raw[i + 1] : following;
    if (raw[i] == '\n') blanked[i] = '\n';
    // A CR followed by an LF stays a blank, so the pair gives one line end; a lone CR gives one
    // itself.
    if (raw[i] == '\r') blanked[i] = next == '\n' ? ' ' : '\n';
  }
}

void HitText::AddHit(std::size_t first, std::size_t last) {
  // The length is counted in text positions, from the first character's place through the last's.
  hits_.push_back({shownAt_[first], shownAt_[last] + 1 - shownAt_[first]});
}

void HitText::FindHits() {
  const std::string& match = block_.strMatchText;
  if (searchType_ == SearchType::ExactPhrase) {
    phrase_.NewBlock();
    std::size_t from = 0;
    while (const std::optional<PhrasePlace> place = phrase_.From(match, from)) {
      // end is one past the phrase's last word, and the next search starts there, so occurrences
      // of a phrase never overlap.
      const std::size_t end = place->last + words_.back().size();
      AddHit(place->first, end - 1);
      from = end;
    }
    return;
  }
  tree_.FindWholeWords(match, places_);
  for (const WordPlace& place : places_) {
    AddHit(place.position, place.position + words_[place.word].size() - 1);
  }
}

}  // namespace tovl
