/*
 * Runs one search in a fixed order: the words' rows are looked up and read, each file in scope is
 * scored, and the files found are listed with titles, in index order or by falling score. Search
 * lends the index, words, scope, result and finder's cache to the private steps through pointers
 * meant only for that search. Quit ends it with nothing to show; Stop ends the phrase or all-words
 * scoring, or the listing, where it is.
 */
#include "search/SearchRun.h"

#include <algorithm>
#include <new>

#include "common/FileProc.h"
#include "common/QuickSort.h"
#include "search/PhraseCheckAhead.h"

namespace tovl {

namespace {

// Files found whose heads are read together.
constexpr std::size_t kHeadsReadTogether = 64;

// The width of the score in front of a path while the files found are sorted by it.
constexpr std::size_t kScoreWidth = 9;

}  // namespace

SearchRunResult SearchRun::Search(const LoadedIndex& index, const std::vector<std::string>& words,
                                  const SearchScope& scope, const SearchOptions& options,
                                  ExtractFinder& finder, Pace& pace, SearchProgress& progress) {
  SearchRunResult run;
  index_ = &index;
  words_ = &words;
  scope_ = &scope;
  options_ = options;
  // A limit below 1 becomes 1 and one above kMaxFilesFound becomes it, keeping found indexes
  // inside the result's vectors.
  options_.maxFilesFound = std::clamp<std::int16_t>(options.maxFilesFound, 1, kMaxFilesFound);
  found_ = &run.found;
  texts_ = &finder.convertedTexts;
  finder.Clear();

  rows_.clear();
  for (const std::string& word : words) {
    const std::int32_t row = index.FindWordRow(word);
    // Under Any word a missing word keeps its entry with row -1, which the any-word scoring skips.
    rows_.push_back({word, row, {}});
    // Every word is needed, or the only word is missing: nothing can be found.
    if (row == -1 && (options.type != SearchType::AnyWord || words.size() == 1)) return run;
    pace.DoEvents();
    if (progress.QuitRequested()) {
      run.quit = true;
      return run;
    }
  }
  if (!ReadRows(pace, progress)) {
    run.quit = true;
    return run;
  }

  // Entry 0 is unused, files being numbered from 1; files out of scope stay at 0 and are never
  // found.
  scores_.assign(std::size_t(index.numFilesInIndex) + 1, 0);
  progress.ScoringStarted();
  // With a single word all three search types come to that word's value in the file.
  if (rows_.size() == 1 || options_.type == SearchType::AnyWord) {
    if (!ScoreAnyWord(pace, progress)) {
      run.quit = true;
      return run;
    }
  } else {
    ScoreAllOrPhrase(finder, pace, progress);
  }
  CollectFilesFound(pace, progress);
  // Nothing of the files looked at is kept to the next search.
  fileHead_.Forget();
  return run;
}

bool SearchRun::ReadRows(Pace& pace, SearchProgress& progress) {
  for (SearchWordData& word : rows_) {
    word.counts.assign(1, 0);
    // A row the data file cannot give (cut in place from outside) counts as absent.
    if (word.row >= 1 && !index_->ReadRow(word.row, word.counts)) {
      std::fill(word.counts.begin(), word.counts.end(), 0);
    }
    pace.DoEvents();
    if (progress.QuitRequested()) return false;
  }
  return true;
}

void SearchRun::ScoreAllOrPhrase(ExtractFinder& finder, Pace& pace, SearchProgress& progress) {
  const bool phrase = options_.type == SearchType::ExactPhrase;
  finder.searchWords = *words_;
  // In an All words search the candidate list stays empty and nothing is taken from the checks.
  finder.searchType = SearchType::ExactPhrase;
  finder.phraseCheckOnly = true;
  const std::int32_t files = index_->numFilesInIndex;
  std::vector<std::string> candidates;
  if (phrase) {
    for (std::int32_t k = 1; k <= files; ++k) {
      // The candidates are picked by the same test and file order as the scoring loop below, so
      // the n-th file scored above 0 there takes answer n.
      if (Scored(k) && AllWordsScore(rows_, std::size_t(k)) > 0)
        candidates.push_back(FullPathOf(k));
    }
  }
  PhraseCheckAhead checks(std::move(candidates), finder);
  std::size_t candidate = 0;
  for (std::int32_t k = 1; k <= files; ++k) {
    if (Scored(k)) {
      std::int16_t& score = scores_[std::size_t(k)];
      score = AllWordsScore(rows_, std::size_t(k));
      if (score > 0 && phrase) {
        // kMissing is taken without a report, kCheckHere is replaced by a check run now, and any
        // answer but kFound sets the score to 0.
        PhraseCheckAhead::Answer answer = checks.Take(candidate);
        if (answer != PhraseCheckAhead::Answer::kMissing) {
          progress.CheckingPhrase(k);
          if (answer == PhraseCheckAhead::Answer::kCheckHere) answer = checks.CheckHere(candidate);
        }
        if (answer != PhraseCheckAhead::Answer::kFound) score = 0;
        ++candidate;
      }
      pace.DoEvents();
      // Stop leaves the files not yet reached at 0, so only files scored so far can be listed.
      if (progress.StopRequested()) break;
    }
    if (scope_->singleFile != 0 && k == scope_->singleFile) break;
  }
}

bool SearchRun::ScoreAnyWord(Pace& pace, SearchProgress& progress) {
  for (std::int32_t k = 1; k <= index_->numFilesInIndex; ++k) {
    if (Scored(k)) {
      scores_[std::size_t(k)] = AnyWordScore(rows_, std::size_t(k), options_.sortMatches);
      // Quitting is looked at only when events were let through.
      const std::uint64_t events = pace.EventCount();
      pace.DoEvents();
      if (pace.EventCount() != events && progress.QuitRequested()) return false;
    }
    if (scope_->singleFile != 0 && k == scope_->singleFile) break;
  }
  return true;
}

void SearchRun::CollectFilesFound(Pace& pace, SearchProgress& progress) {
  if (options_.sortMatches) {
    CollectSorted(pace, progress);
  } else {
    CollectInIndexOrder(pace, progress);
  }
}

// Every file found is taken, its score in front of its path, sorted by it, and listed up to
// the limit.
void SearchRun::CollectSorted(Pace& pace, SearchProgress& progress) {
  std::int16_t& found = found_->intNumFilesFound;
  std::vector<std::string>& paths = found_->strFilesFound;
  // Files are taken in index order until maxFilesFound are held; the sort orders only those.
  for (std::int32_t k = 1; k <= index_->numFilesInIndex && found < options_.maxFilesFound; ++k) {
    const std::int16_t score = scores_[std::size_t(k)];
    if (score <= 0 || !FileExists(FullPathOf(k))) continue;
    // Right-aligned in kScoreWidth columns, scores sort as numbers: 7 is eight blanks and "7",
    // below seven blanks and "12", as a blank is below any digit.
    const std::string digits = std::to_string(score);
    paths[std::size_t(found++)] =
        std::string(kScoreWidth - digits.size(), ' ') + digits + index_->fileList[std::size_t(k)];
  }
  if (found > 1) SortDescending(paths, 0, found - 1);
  // The score columns are cut away, leaving paths relative to the top folder.
  for (std::int16_t v = 0; v < found; ++v) paths[std::size_t(v)].erase(0, kScoreWidth);
  for (std::int16_t v = 0; v < found; ++v) {
    // Heads are read one batch at a time, at entries 0, 64, 128 and so on, just before the batch's
    // first file is listed.
    if (std::size_t(v) % kHeadsReadTogether == 0) ReadFoundHeadsAheadFrom(v);
    if (!ListFileFound(v, progress)) break;
    if (ListingStopped("Listing terminated.", pace, progress)) break;
  }
}

// The files found are listed as they are met, each opened once to see that it is still there.
void SearchRun::CollectInIndexOrder(Pace& pace, SearchProgress& progress) {
  std::int16_t& found = found_->intNumFilesFound;
  std::int32_t readAheadTo = 0;
  for (std::int32_t k = 1; k <= index_->numFilesInIndex; ++k) {
    if (scores_[std::size_t(k)] >= 1) {
      // A new batch is read once k passes the last file of the one before: a batch from file 5
      // ending at file 9 covers the scored files 5 to 9.
      if (k > readAheadTo) readAheadTo = ReadHeadsAheadFrom(k);
      if (fileHead_.Exists(FullPathOf(k))) {
        found_->strFilesFound[std::size_t(found)] = index_->fileList[std::size_t(k)];
        // The entry is written before ListFileFound, which finds the path by its found number.
        if (!ListFileFound(found, progress)) break;
        if (++found == options_.maxFilesFound) break;
      }
    }
    if (ListingStopped("Search terminated.", pace, progress)) break;
  }
}

void SearchRun::ReadFoundHeadsAheadFrom(std::int16_t v) {
  std::vector<std::string> paths;
  for (; v < found_->intNumFilesFound && paths.size() < kHeadsReadTogether; ++v) {
    paths.push_back(FoundPathOf(v));
  }
  fileHead_.ReadAhead(std::move(paths));
}

std::int32_t SearchRun::ReadHeadsAheadFrom(std::int32_t k) {
  // No more heads than places left: with a limit of 100 and 90 found, ten at most.
  const std::size_t room = std::size_t(options_.maxFilesFound - found_->intNumFilesFound);
  const std::size_t count = std::min(kHeadsReadTogether, room);
  std::vector<std::string> paths;
  for (; k <= index_->numFilesInIndex && paths.size() < count; ++k) {
    if (scores_[std::size_t(k)] >= 1) paths.push_back(FullPathOf(k));
  }
  fileHead_.ReadAhead(std::move(paths));
  // The loop leaves k one past the last file taken, or past the index's end, so k - 1 is the last
  // file looked at.
  return k - 1;
}

bool SearchRun::ListingStopped(const char* note, Pace& pace, SearchProgress& progress) {
  pace.DoEvents();
  if (!progress.StopRequested()) return false;
  progress.ListingStopped(note);
  return true;
}

bool SearchRun::ListFileFound(std::int16_t v, SearchProgress& progress) {
  const std::string fullPath = FoundPathOf(v);
  try {
    std::string firstLine;
    // The title and the description come from one reading of the file.
    const FileTextAccess access = fileHead_.Access();
    // A converted text from the finder's cache gives the title when there is one; otherwise it
    // comes from the file as HTML.
    const std::optional<ConvertedDocument> document = texts_->Read(fullPath, 80);
    const std::string title = document ? ShownTitle(*document, firstLine, 80)
                                       : GetHtmlTitle(fullPath, firstLine, 80, access);
    found_->strFileTitles[std::size_t(v)] = title;
    progress.FileListed(v, fullPath, title, firstLine);
    if (options_.readDescriptions) {
      found_->strFileDescriptions[std::size_t(v)] =
          GetMetaDescription(fullPath, "description", 6144, access);
    }
    return true;
  } catch (const std::bad_alloc&) {
    fileHead_.Forget();
    progress.OutOfMemory();
    return false;
  }
}

std::string SearchRun::FullPathOf(std::int32_t k) const {
  return scope_->topFolder + index_->fileList[std::size_t(k)];
}

std::string SearchRun::FoundPathOf(std::int16_t v) const {
  return scope_->topFolder + found_->strFilesFound[std::size_t(v)];
}

}  // namespace tovl
