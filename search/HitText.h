#pragma once
// A document's text as the search reads it, laid out for reading, with every occurrence of the
// search words in it: the text of a preview. It is read in the blocks the extract finder reads
// and matched by the same rules (whole words, the words a stem stands for, letters and digits
// lower-cased, accented letters as letters of their own, an exact phrase as a phrase), so that
// it marks what a report's extracts show. Unlike the finder's text, it keeps the document's line
// ends, and nothing in it stops early: every occurrence is found.
//
// A large file is read a piece at a time, so that its first occurrences can be shown before
// the rest is read.
#include <cstdint>
#include <string>
#include <vector>

#include "common/StagedFile.h"
#include "common/Status.h"
#include "doctext/Docx.h"
#include "search/BlockText.h"
#include "search/PhraseSearch.h"
#include "search/ReadingText.h"
#include "search/SearchType.h"
#include "search/SearchWordTree.h"

namespace tovl {

// An occurrence: its first character in the text and its length (for a phrase, from its first
// word to the end of its last).
struct Hit {
  std::size_t position;
  std::size_t length;

  bool operator==(const Hit&) const = default;
};

class HitText {
 public:
  // `words` lower-case, a stem's words in its place, a phrase's in the order typed;
  HitText(std::vector<std::string> words, SearchType searchType);

  // Starts reading the document at `path`: a DOCX document through its converted text (read
  // whole, the reader asking `documents`), a PDF, OpenDocument or EPUB document through its
  // converted text, any other file as its bytes are. A failure when the
  // file cannot be opened or the document converted.
  Status Open(const std::string& path, DocxQuestions& documents);

  // Reads and matches at least `bytes` more of the document (whole blocks); false once it is
  // read to its end.
  bool ReadMore(std::size_t bytes);
  bool Complete() const { return complete_; }
  // The share of the document read, 0 .. 1.
  double ShareRead() const;

  // Windows-1252 text, lines ended by "\n", no other control character; entities decoded, and
  // where markup stood one blank (see ReadingText).
  const std::string& Text() const { return text_.Text(); }
  // In the order of the text.
  const std::vector<Hit>& Hits() const { return hits_; }

 private:
  // Reads one block of raw bytes, followed by the byte `following`, onto the end of the text.
  void AddBlock(const char* raw, std::size_t count, char following);
  // Changes the blanks that BlankMarkup put in place of markup to kMarkupBlank.
  static void MarkWhereMarkupStood(const char* raw, std::string& blanked);
  // The blanked block with the document's line ends put back as "\n" (the CR of a CR LF stays a
  // blank): the match text does not change, as it has a blank for each.
  void KeepLineEnds(const char* raw, char following, std::string& blanked);
  // The document's byte at `offset`, or 0 past its end.
  char ByteAt(std::uint64_t offset) const;
  void FindHits();
  // An occurrence from the block's character `first` to its character `last`.
  void AddHit(std::size_t first, std::size_t last);

  std::vector<std::string> words_;
  SearchType searchType_;
  SearchWordTree tree_;
  PhraseSearch phrase_;
  InputFile file_;
  std::string docxText_;  // a converted document's text, read from instead of the file
  bool docx_ = false;
  std::uint64_t size_ = 0;
  std::uint64_t read_ = 0;
  bool complete_ = false;
  std::vector<char> readBuffer_;
  std::string blanked_;
  BlockText block_;
  std::vector<WordPlace> places_;
  ReadingText text_;
  std::vector<std::size_t> shownAt_;  // where each character of the block went in text_
  std::vector<Hit> hits_;
};

}  // namespace tovl
