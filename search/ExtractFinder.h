#pragma once
// The extract finder: reads one document in blocks, with its markup blanked, and finds the
// places where the search words occur as whole words. In phrase-check mode it only tells whether
// the exact phrase occurs; otherwise it collects an extract of the text around each occurrence,
// the search words in bold.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Pace.h"
#include "doctext/Docx.h"
#include "search/BlockText.h"
#include "search/ConvertedTextCache.h"
#include "search/PhraseSearch.h"
#include "search/RawPhraseFilter.h"
#include "search/SearchType.h"
#include "search/SearchWordTree.h"

namespace tovl {

// What the finder is handed to read DOCX documents: the reader's questions, and what becomes of
// a document it could not read.
class DocumentQuestions : public DocxQuestions {
 public:
  // A document could not be read (failure: a DocxToText failure, or a converter's, its code a
  // kDocument one). A phrase check counts it as not holding the phrase and goes on; the extracts
  // of a report stop the search at a DOCX document and go on without a converted one.
  virtual void DocumentNotRead(const Status& failure, const std::string& path,
                               bool phraseCheckOnly) = 0;
};

// For files that hold no DOCX document (benchmarks, engine tests): every question answered no,
// nothing waits, a document not read is passed over.
class NoDocumentQuestions final : public DocumentQuestions {
 public:
  bool ScanBigPart(std::string_view) override { return false; }
  bool ScanDespiteChecksum(std::string_view) override { return false; }
  bool StopRequested() override { return false; }
  Pace& ReadingPace() override { return pace_; }
  void DocumentNotRead(const Status&, const std::string&, bool) override {}

 private:
  NoPace pace_;
};

class ExtractFinder {
 public:
  static constexpr std::int16_t kExtractScanFactor = 4;

  // DOCX documents are read through `documents`, which must outlive the finder.
  explicit ExtractFinder(DocumentQuestions& documents) : documents_(documents) {}
  DocumentQuestions& Documents() const { return documents_; }

  // Set by the caller before a scan.
  std::vector<std::string> searchWords;  // lower-case; for a phrase in the order typed
  SearchType searchType = SearchType::AnyWord;
  std::int16_t sizeOfExtract = 4;  // cboSizeOfExtract's item index: 10 * (it + 1) characters a side
  std::int16_t maxNumExtracts = -1;  // -1 = no limit
  bool phraseCheckOnly = false;
  bool phraseFound = false;  // cleared by the caller before a phrase check
  // Set from another thread to end a scan of bytes between two reads (what it found then is
  // not to be used).
  const std::atomic<bool>* abandon = nullptr;
  // Where the text of a PDF, OpenDocument or EPUB document is read; the search reads titles
  // through it too. Opened on the project's cache file by the one that loads the index.
  ConvertedTextCache convertedTexts;

  // Extracts of the file last scanned, each "D} ... text ...", D the tenth of the file.
  std::vector<std::string> extracts;
  std::int16_t numExtracts = 0;

  // Scans the file; a DOCX document and a converted one (PDF, OpenDocument, EPUB) are scanned
  // through their text, as the index run read it, and one that cannot be read goes to
  // DocumentNotRead. The last word of a phrase is
  // looked for after its first word, so a phrase that begins and ends with the same word
  // ("rose is a rose") is found. A file ends its scan once it has given more than
  // kExtractScanFactor * maxNumExtracts extracts, or 32767.
  void FindOccurrences(const std::string& path);
  // Scans the file's bytes as they are, never as a DOCX document: nothing of it asks the
  // person anything, so another thread may call it.
  void FindOccurrencesInBytes(const std::string& path);
  // Empties the extract list.
  void Clear();

 private:
  // Sets the scan of a file going.
  void StartScan();
  // Scans the blocks of the next bytes of the text (blanking their markup in place); false
  // when the scan of the file must stop.
  bool ScanBlocks(char* bytes, std::size_t count);
  // Finds the occurrences of the current block; false when the scan of the file must stop.
  bool FindBlockOccurrences();
  // Any word or all words: the places of all the words are found in one pass over the block.
  bool FindWordOccurrences(std::int32_t h);
  bool FindPhraseOccurrences(std::int32_t h);
  // Cuts the extract around the word at a (1-based) position of the block, marks the search
  // words in it and moves the search start past it.
  std::string MakeExtract(std::int32_t lngPosition, const std::string& strWord, std::int32_t h);
  void SetPositionClass(std::int32_t lngPosition);
  // Appends the extract just made; false when the scan of the file must stop.
  bool StoreExtract();

  // How the person wants to know of a DOCX document, and how the finder reads it.
  DocumentQuestions& documents_;
  bool blnFilterBlocks_ = false;  // a phrase check: blocks pass phraseFilter_ first
  RawPhraseFilter phraseFilter_;
  std::vector<char> readBuffer_;
  BlockText block_;
  SearchWordTree words_;               // of searchWords
  std::vector<WordPlace> wordPlaces_;  // of the current block
  PhraseSearch phrase_;                // of searchWords, for a phrase
  std::int32_t lngSearchStart_ = 1;    // 1-based, in the block
  std::int64_t lngTextPosition_ = 1;   // of the block's first character
  std::int64_t lngFileLength_ = 0;
  std::int16_t intPositionClass_ = 0;
  std::int16_t intHighestClass_ = 0;
  std::string strExtract_;  // the extract just made
};

}  // namespace tovl
