// The search: rows of the data file per search word, scores per file, the phrase check, the
// files found with their titles, and the closing texts.
#include <algorithm>
#include <new>

#include "common/FileProc.h"
#include "common/QuickSort.h"
#include "common/StrProc.h"
#include "doctext/FileHeadReader.h"
#include "modules/ControlNames.h"
#include "modules/Host.h"
#include "modules/Reports.h"
#include "modules/SearchModule.h"
#include "search/FoundFileText.h"
#include "search/PhraseCheckAhead.h"
#include "search/Scoring.h"

namespace tovl {

namespace {

// Files found whose heads are read together.
constexpr std::size_t kHeadsReadTogether = 64;

}  // namespace

void SearchModule::RunSearch() {
  Host& host = CurrentHost();
  host.SetText(control::lblNumFilesFound, "");
  host.SetText(control::txbFiles, std::string("Now searching ...") + kCrLf);
  finder_.Clear();
  result_.intNumFilesFound = 0;
  quit_ = false;

  const std::int32_t single = form.optSearchSingleFile ? SingleFileNumber() : 0;
  std::int16_t type = form.cboSearchType;

  searchWordData_.clear();
  for (const std::string& word : strSearchWords_) {
    const std::int32_t row = index_.FindWordRow(word);
    searchWordData_.push_back({word, row, {}});
    // Every word is needed, or the only word is missing: nothing can be found.
    if (row == -1 && (type > kAnyWord || strSearchWords_.size() == 1)) {
      FinishSearch();
      return;
    }
    host.DoEvents();
    if (host.Flag(flag::blnQuit)) return;
  }
  if (!ReadRows()) return;

  std::fill(index_.intFileScores.begin(), index_.intFileScores.end(), 0);
  host.SetFlag(flag::blnStop, false);
  host.SetText(control::cmdSearch, "Stop");
  if (searchWordData_.size() == 1) type = kAnyWord;
  if (type == kAnyWord) {
    ScoreAnyWord(single);
  } else {
    ScoreAllOrPhrase(type, single);
  }
  if (quit_) return;
  CollectFilesFound();
  // Nothing of the files looked at is kept to the next search.
  fileHead_.Forget();
  FinishSearch();
}

bool SearchModule::ReadRows() {
  Host& host = CurrentHost();
  for (SearchWordData& word : searchWordData_) {
    word.bytCounts.assign(1, 0);
    // A row the data file cannot give (cut in place from outside) counts as absent.
    if (word.lngRow >= 1 && !index_.ReadRow(word.lngRow, word.bytCounts)) {
      std::fill(word.bytCounts.begin(), word.bytCounts.end(), 0);
    }
    host.DoEvents();
    if (host.Flag(flag::blnQuit)) return false;
  }
  return true;
}

void SearchModule::ScoreAllOrPhrase(std::int16_t type, std::int32_t single) {
  Host& host = CurrentHost();
  finder_.strSearchWords = strSearchWords_;
  finder_.intSearchType = kExactPhrase;
  finder_.blnPhraseCheckOnly = true;
  const auto scored = [&](std::int32_t k) { return single == 0 || k == single; };
  std::vector<std::string> candidates;
  if (type == kExactPhrase) {
    for (std::int32_t k = 1; k <= index_.intNumFilesInIndex; ++k) {
      if (scored(k) && AllWordsScore(searchWordData_, std::size_t(k)) > 0) {
        candidates.push_back(FullPathOf(k));
      }
    }
  }
  PhraseCheckAhead checks(std::move(candidates), finder_);
  std::size_t candidate = 0;
  for (std::int32_t k = 1; k <= index_.intNumFilesInIndex; ++k) {
    if (scored(k)) {
      std::int16_t& score = index_.intFileScores[std::size_t(k)];
      score = AllWordsScore(searchWordData_, std::size_t(k));
      if (score > 0 && type == kExactPhrase) {
        PhraseCheckAhead::Answer answer = checks.Take(candidate);
        if (answer != PhraseCheckAhead::Answer::kMissing) {
          host.SetText(control::txbFiles, "Now searching file #" + std::to_string(k) + " for exact phrase.");
          if (answer == PhraseCheckAhead::Answer::kCheckHere) answer = checks.CheckHere(candidate);
        }
        if (answer != PhraseCheckAhead::Answer::kFound) score = 0;
        ++candidate;
      }
      host.DoEvents();
      if (host.Flag(flag::blnStop)) break;
    }
    if (single != 0 && k == single) break;
  }
}

void SearchModule::ScoreAnyWord(std::int32_t single) {
  Host& host = CurrentHost();
  for (std::int32_t k = 1; k <= index_.intNumFilesInIndex; ++k) {
    if (single == 0 || k == single) {
      index_.intFileScores[std::size_t(k)] =
          AnyWordScore(searchWordData_, std::size_t(k), form.chkSortMatches);
      // Quitting is looked at only when events were let through.
      const std::uint64_t events = host.EventCount();
      host.DoEvents();
      if (host.EventCount() != events && host.Flag(flag::blnQuit)) {
        quit_ = true;
        return;
      }
    }
    if (single != 0 && k == single) break;
  }
}

void SearchModule::CollectFilesFound() {
  std::int16_t& found = result_.intNumFilesFound;
  found = 0;
  if (form.chkSortMatches) {
    for (std::int32_t k = 1; k <= index_.intNumFilesInIndex && found < intMaxNumFilesFound; ++k) {
      const std::int16_t score = index_.intFileScores[std::size_t(k)];
      if (score <= 0 || !FileExists(FullPathOf(k))) continue;
      const std::string digits = std::to_string(score);
      result_.strFilesFound[std::size_t(found++)] =
          std::string(9 - digits.size(), ' ') + digits + index_.strFileList[std::size_t(k)];
    }
    if (found > 1) SortDescending(result_.strFilesFound, 0, found - 1);
    for (std::int16_t v = 0; v < found; ++v) {
      result_.strFilesFound[std::size_t(v)].erase(0, 9);
    }
    for (std::int16_t v = 0; v < found; ++v) {
      if (std::size_t(v) % kHeadsReadTogether == 0) ReadFoundHeadsAheadFrom(v);
      if (!ListFileFound(v)) break;
      if (ListingStopped("Listing terminated.")) break;
    }
    return;
  }
  std::int32_t readAheadTo = 0;
  for (std::int32_t k = 1; k <= index_.intNumFilesInIndex; ++k) {
    if (index_.intFileScores[std::size_t(k)] >= 1) {
      if (k > readAheadTo) readAheadTo = ReadHeadsAheadFrom(k);
      // The file is opened once, to see that it is still there and to read its title.
      if (fileHead_.Exists(FullPathOf(k))) {
        result_.strFilesFound[std::size_t(found)] = index_.strFileList[std::size_t(k)];
        if (!ListFileFound(found)) break;
        if (++found == intMaxNumFilesFound) break;
      }
    }
    if (ListingStopped("Search terminated.")) break;
  }
}

void SearchModule::ReadFoundHeadsAheadFrom(std::int16_t v) {
  std::vector<std::string> paths;
  for (; v < result_.intNumFilesFound && paths.size() < kHeadsReadTogether; ++v) {
    paths.push_back(FoundPathOf(v));
  }
  fileHead_.ReadAhead(std::move(paths));
}

std::int32_t SearchModule::ReadHeadsAheadFrom(std::int32_t k) {
  const std::size_t room = std::size_t(intMaxNumFilesFound - result_.intNumFilesFound);
  const std::size_t count = std::min(kHeadsReadTogether, room);
  std::vector<std::string> paths;
  for (; k <= index_.intNumFilesInIndex && paths.size() < count; ++k) {
    if (index_.intFileScores[std::size_t(k)] >= 1) paths.push_back(FullPathOf(k));
  }
  fileHead_.ReadAhead(std::move(paths));
  return k - 1;
}

// Lets the window breathe; when the person pressed Stop, says so at the end of the results.
bool SearchModule::ListingStopped(const char* note) {
  Host& host = CurrentHost();
  host.DoEvents();
  if (!host.Flag(flag::blnStop)) return false;
  AppendToResults(note);
  return true;
}

std::string SearchModule::FullPathOf(std::int32_t k) const {
  return form.txbTopFolder + index_.strFileList[std::size_t(k)];
}

std::string SearchModule::FoundPathOf(std::int16_t v) const {
  return form.txbTopFolder + result_.strFilesFound[std::size_t(v)];
}

std::int32_t SearchModule::SingleFileNumber() const {
  const std::string relative =
      form.txbSingleFile.substr(std::min(form.txbSingleFile.size(), form.txbTopFolder.size()));
  const auto found = std::find(index_.strFileList.begin() + 1, index_.strFileList.end(), relative);
  return found == index_.strFileList.end() ? -1
                                           : static_cast<std::int32_t>(found - index_.strFileList.begin());
}

void SearchModule::AppendToResults(std::string_view text) {
  CurrentHost().AppendText(control::txbFiles, text);
}

bool SearchModule::ListFileFound(std::int16_t k) {
  const std::string fullPath = FoundPathOf(k);
  try {
    std::string firstLine;
    // The title and the description come from one reading of the file.
    const FileTextAccess access = fileHead_.Access();
    const std::string title = GetHtmlTitle(fullPath, firstLine, 80, access);
    result_.strFileTitles[std::size_t(k)] = title;
    if (k == 0) CurrentHost().SetText(control::txbFiles, "");
    AppendToResults(FoundFileText(CurrentHost().PathText(fullPath), title, firstLine));
    if (form.chkDisplayDescriptions) {
      result_.strFileDescriptions[std::size_t(k)] =
          GetMetaDescription(fullPath, "description", 6144, access);
    }
    return true;
  } catch (const std::bad_alloc&) {
    fileHead_.Forget();
    MsgBox("Error 7: Out of memory", MsgButtons::OK, MsgIcon::Exclamation, "Error");
    Host& host = CurrentHost();
    std::string text = host.Text(control::txbFiles);
    if (text.size() > 1024) {
      text.resize(text.size() - 1024);
      text += std::string(" [snip]") + kCrLf + kCrLf;
      host.SetText(control::txbFiles, text);
    }
    return false;
  }
}

void SearchModule::FinishSearch() {
  Host& host = CurrentHost();
  host.SetText(control::cmdSearch, "Search");
  const std::int16_t found = result_.intNumFilesFound;
  if (form.optSearchSingleFile) {
    host.SetText(control::lblNumFilesFound, found > 0 ? "Found" : "Not found");
  } else {
    host.SetText(control::lblNumFilesFound, "Number of files found with matches:" + Str(found));
  }
  if (found == 0) {
    DisplayNoFilesFound();
  } else if (found == intMaxNumFilesFound) {
    AppendToResults(std::string(kCrLf) + "Maximum number of files reached (" +
                    std::to_string(intMaxNumFilesFound) + ")." + kCrLf);
  }
  if (form.chkGenerateHTML && found > 0 && !Report()) outcome_ = SearchOutcome::ReportFailed;
}

void SearchModule::DisplayNoFilesFound() {
  static constexpr const char* kAllFiles[] = {"No file contains any of the search words.",
                                              "No file contains all the search words.",
                                              "No file contains that phrase."};
  static constexpr const char* kSingleFile[] = {
      "The file does not contain any of the search words.",
      "The file does not contain all the search words.", "The file does not contain that phrase."};
  const std::size_t type = std::size_t(std::clamp<std::int16_t>(form.cboSearchType, kAnyWord, kExactPhrase));
  const char* text = form.optSearchSingleFile ? kSingleFile[type] : kAllFiles[type];
  CurrentHost().SetText(control::txbFiles, std::string(text) + kCrLf);
}

bool SearchModule::Report() {
  const ReportInput input{form, strSearchWords_, index_.intNumFilesInIndex, result_,
                          intMaxNumExtracts_, finder_};
  if (form.optHTMLReport) return GenerateHtmlReport(input);
  GenerateTextReport(input);
  return true;
}

}  // namespace tovl
