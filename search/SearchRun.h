#pragma once
// The search itself, below the search module: the data file's rows of the search words, a score
// per file of the loaded index, the phrase check of "Exact phrase", and the files found that
// are still on disk, collected with their titles up to a limit. The module that starts it keeps
// the checks before it, the boxes and the results box, told through SearchProgress.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Pace.h"
#include "doctext/FileHeadReader.h"
#include "search/ExtractFinder.h"
#include "search/LoadedIndex.h"
#include "search/MaxFilesFound.h"
#include "search/Scoring.h"
#include "search/SearchResult.h"
#include "search/SearchType.h"

namespace tovl {

// Where a search looks: the files of the index under a top folder, or one of them.
struct SearchScope {
  std::string topFolder;        // ends in "/"; the index's paths are relative to it
  std::int32_t singleFile = 0;  // the number of the one file searched in the index, 0 for all
};

struct SearchOptions {
  SearchType type = SearchType::AllWords;
  bool sortMatches = false;       // files listed by decreasing score, else in index order
  bool readDescriptions = false;  // each file's description kept for the report
  std::int16_t maxFilesFound = kMaxFilesFound;  // 1 .. kMaxFilesFound
};

// What a search tells as it runs, and the person's requests it asks about; the module that
// starts it shows the one and keeps the others. A question is asked after events were let
// through.
class SearchProgress {
 public:
  virtual ~SearchProgress() = default;
  // Whether the person quit the module: the search ends at once, with nothing to show.
  virtual bool QuitRequested() = 0;
  // Whether the person pressed Stop: the scores or the listing end where they are.
  virtual bool StopRequested() = 0;
  // The scores are about to be counted: from here on Stop can be pressed, and no earlier
  // press counts.
  virtual void ScoringStarted() = 0;
  // File `file` of the index (1-based) holds all the words and is checked for the phrase.
  virtual void CheckingPhrase(std::int32_t file) = 0;
  // Found file `found` (0-based) is listed: its full path, its title and, for a plain file,
  // its first line.
  virtual void FileListed(std::int16_t found, const std::string& path, const std::string& title,
                          const std::string& firstLine) = 0;
  // The person stopped the listing; `note` says which part ended ("Search terminated.").
  virtual void ListingStopped(std::string_view note) = 0;
  // Memory ran out while a found file was listed: the listing ends there.
  virtual void OutOfMemory() = 0;
};

struct SearchRunResult {
  bool quit = false;   // the person quit: nothing of the search is to be shown
  SearchResult found;  // the files found, in listing order
};

// A search object is kept from one search to the next for its buffers; the index, the words and
// the finder are lent to each search.
class SearchRun {
 public:
  // `words` are the lexicon's words searched for (lower-case; a phrase's in the order typed).
  // The finder does the phrase checks; it is left set up for them.
  SearchRunResult Search(const LoadedIndex& index, const std::vector<std::string>& words,
                         const SearchScope& scope, const SearchOptions& options,
                         ExtractFinder& finder, Pace& pace, SearchProgress& progress);

 private:
  bool ReadRows(Pace& pace, SearchProgress& progress);
  void ScoreAllOrPhrase(ExtractFinder& finder, Pace& pace, SearchProgress& progress);
  bool ScoreAnyWord(Pace& pace, SearchProgress& progress);
  void CollectFilesFound(Pace& pace, SearchProgress& progress);
  void CollectSorted(Pace& pace, SearchProgress& progress);
  void CollectInIndexOrder(Pace& pace, SearchProgress& progress);
  // Reads together the heads of the next files found from file k of the index on, as many as
  // one batch takes and the list can still hold; the number of the last file looked at.
  std::int32_t ReadHeadsAheadFrom(std::int32_t k);
  // Reads together the heads of the listed files found from v on, as many as one batch takes.
  void ReadFoundHeadsAheadFrom(std::int16_t v);
  bool ListFileFound(std::int16_t v, SearchProgress& progress);
  // Lets events through; when the person pressed Stop, says so with the note.
  bool ListingStopped(const char* note, Pace& pace, SearchProgress& progress);
  bool Scored(std::int32_t k) const { return scope_->singleFile == 0 || k == scope_->singleFile; }
  std::string FullPathOf(std::int32_t k) const;
  std::string FoundPathOf(std::int16_t v) const;

  // Of the search running.
  const LoadedIndex* index_ = nullptr;
  const std::vector<std::string>* words_ = nullptr;
  const SearchScope* scope_ = nullptr;
  SearchOptions options_;
  SearchResult* found_ = nullptr;
  ConvertedTextCache* texts_ = nullptr;  // the finder's

  std::vector<SearchWordData> rows_;
  std::vector<std::int16_t> scores_;  // 1-based, per file of the index
  FileHeadReader fileHead_;
};

}  // namespace tovl
