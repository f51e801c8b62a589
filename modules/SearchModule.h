#pragma once
// The search module without its window: the state the window keeps between clicks (the loaded
// index, the search words, the files found) and what its buttons do. The window reads its
// controls into `form` and calls these; the command line does the same. Boxes go through the
// host, the labels, the results box and the person's stop and quit requests through the view.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/DocxDialogue.h"
#include "modules/Host.h"
#include "modules/SearchForm.h"
#include "modules/SearchView.h"
#include "modules/SearchWordsCheck.h"
#include "search/ChangedFiles.h"
#include "search/ExtractFinder.h"
#include "search/LoadedIndex.h"
#include "search/SearchResult.h"
#include "search/SearchRun.h"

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

  // The host and the view must outlive the module.
  SearchModule(Host& host, SearchView& view) : host_(host), view_(view) {}
  SearchModule(const SearchModule&) = delete;
  SearchModule& operator=(const SearchModule&) = delete;

  // The search button: the checks, loading the index when needed, the search and, when asked,
  // the report.
  SearchOutcome Search();
  // The report button: the report of the last search.
  void ReportLastSearch();
  // "List indexed files": the file list of the index in the large display.
  void ListIndexedFiles();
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
  bool TopFolderHasIndexedFile();
  bool CheckSingleFileIndexed(const std::string& message);
  bool CheckMaxNumExtracts(bool forSearch);

  const LoadedIndex& index() const { return index_; }
  const SearchResult& result() const { return result_; }
  const std::vector<std::string>& strSearchWords() const { return strSearchWords_; }
  bool blnIndexLoaded() const { return blnIndexLoaded_; }
  std::int16_t intMaxNumExtracts() const { return intMaxNumExtracts_; }
  // The most files a search lists; lowered by tests.
  std::int16_t intMaxNumFilesFound = kMaxFilesFound;
  // Whether the search words were edited after the last search.
  bool blnSearchWordsChanged = false;
  // Whether sorting was switched on after a search that found files.
  bool blnSortRequestedLate = false;

 private:
  ParseOutcome ParseSearchWords();
  // The search once the checks passed: the files found in the results box, then the report.
  void RunSearch();
  void DisplayNoFilesFound();
  // The files found, and the top folder's check against the file list, no longer hold.
  void ForgetFilesFound();
  void FinishSearch();
  void ShowNotSpecified(const std::string& name);
  // The number of the single file in the file list (compared exactly), or -1.
  std::int32_t SingleFileNumber() const;
  // False when the report could not be written.
  bool WriteReport();
  // Writes the text of the documents the search or the report converted to the project's cache.
  void KeepConvertedTexts();

  Host& host_;
  SearchView& view_;
  LoadedIndex index_;
  bool blnIndexLoaded_ = false;
  bool blnTopFolderChecked_ = false;
  std::vector<std::string> strSearchWords_;
  SearchResult result_;
  DocxDialogue docxDialogue_{host_};
  ExtractFinder finder_{docxDialogue_};
  SearchRun search_;
  std::int16_t intMaxNumExtracts_ = -1;
  SearchOutcome outcome_ = SearchOutcome::Ran;  // of the search running
};

}  // namespace tovl
