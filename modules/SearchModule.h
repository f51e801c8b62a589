#pragma once
// The search module without its window: the state the window keeps between clicks (the loaded
// index, the search words, the files found) and what its buttons do. The window reads its
// controls into `form` and calls these; the command line does the same. Boxes, labels, the
// results box ("txbFiles") and the flags "blnStop", "blnStopHTMLReport" and "blnQuit" go through
// the host.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "doctext/FileHeadReader.h"
#include "modules/DocxDialogue.h"
#include "modules/SearchWordsCheck.h"
#include "search/ChangedFiles.h"
#include "search/ExtractFinder.h"
#include "search/LoadedIndex.h"
#include "search/Scoring.h"
#include "modules/SearchForm.h"
#include "search/SearchResult.h"

namespace tovl {

enum class SearchOutcome {
  Ran,           // the search ran, whether it found files or not
  Refused,       // a check refused the input; a box said why
  NotLoaded,     // the index could not be loaded
  ReportFailed,  // the search ran, but its report could not be written; a box said why
};

class SearchModule {
 public:
  SearchForm form;

  SearchModule() = default;
  SearchModule(const SearchModule&) = delete;
  SearchModule& operator=(const SearchModule&) = delete;

  // The search button: the checks, loading the index when needed, the search and, when asked,
  // the report.
  SearchOutcome cmdSearch_Click();
  // The report button: the report of the last search.
  void cmdGenerateHTML_Click();
  // "List indexed files": the file list of the index in the large display.
  void cmdListIndexedFiles_Click();
  // The index file was chosen: loads it.
  bool ChooseIndexFile(const std::string& indexFile);
  // The first step of quitting.
  void OfferDataFileDeletion();
  // A top folder or a single file was chosen: the files found and the top folder's check no
  // longer hold.
  void ScopeChanged();

  // Loads the index file named in the form; a loaded index it replaces takes its files found with
  // it.
  bool LoadIndex();
  // Whether the index file or the data file on disk changed since the index was loaded, by
  // another index run or another search: a search, a listing or a report loads it again first.
  bool IndexChangedOnDisk() const;
  // Whether the index must be loaded before it is used: it is not loaded, or it changed on disk.
  bool IndexNeedsLoading() const;
  // What tells how many files of the loaded index changed since it was made, under the top
  // folder; nullopt when the index file named is not the one loaded or no top folder is named.
  // The window counts it off its own thread.
  std::optional<ChangedFilesCheck> ChangedFilesSinceIndexMade(const std::string& indexFile,
                                                              const std::string& topFolder) const;
  void RunSearch();
  void DisplayNoFilesFound();
  bool TopFolderHasIndexedFile();
  bool CheckSingleFileIndexed(const std::string& message);
  bool CheckMaxNumExtracts(bool forSearch);

  const LoadedIndex& index() const { return index_; }
  const SearchResult& result() const { return result_; }
  const std::vector<std::string>& strSearchWords() const { return strSearchWords_; }
  bool blnIndexLoaded() const { return blnIndexLoaded_; }
  std::int16_t intMaxNumExtracts() const { return intMaxNumExtracts_; }
  // The most files a search lists; lowered by tests.
  std::int16_t intMaxNumFilesFound = SearchResult::kMaxNumFilesFound;
  // Whether the search words were edited after the last search.
  bool blnSearchWordsChanged = false;
  // Whether sorting was switched on after a search that found files.
  bool blnSortRequestedLate = false;

 private:
  ParseOutcome ParseSearchWords();
  // The files found, and the top folder's check against the file list, no longer hold.
  void ForgetFilesFound();
  bool ReadRows();
  void ScoreAllOrPhrase(std::int16_t type, std::int32_t single);
  void ScoreAnyWord(std::int32_t single);
  void CollectFilesFound();
  // Reads together the heads of the next files found from file k of the index on, as many as
  // one batch takes and the list can still hold; the number of the last file looked at.
  std::int32_t ReadHeadsAheadFrom(std::int32_t k);
  // Reads together the heads of the listed files found from v on, as many as one batch takes.
  void ReadFoundHeadsAheadFrom(std::int16_t v);
  bool ListFileFound(std::int16_t k);
  void FinishSearch();
  bool ListingStopped(const char* note);
  void ShowNotSpecified(const std::string& name);
  // The full path of file k of the index, and of file v of the files found, under the top
  // folder.
  std::string FullPathOf(std::int32_t k) const;
  std::string FoundPathOf(std::int16_t v) const;
  // The number of the single file in the file list (compared exactly), or -1.
  std::int32_t SingleFileNumber() const;
  void AppendToResults(std::string_view text);
  // False when the report could not be written.
  bool Report();

  LoadedIndex index_;
  bool blnIndexLoaded_ = false;
  bool blnTopFolderChecked_ = false;
  std::vector<std::string> strSearchWords_;
  std::vector<SearchWordData> searchWordData_;
  SearchResult result_;
  DocxDialogue docxDialogue_;
  ExtractFinder finder_{docxDialogue_};
  FileHeadReader fileHead_;
  std::int16_t intMaxNumExtracts_ = -1;
  bool quit_ = false;
  SearchOutcome outcome_ = SearchOutcome::Ran;  // of the search running
};

}  // namespace tovl
