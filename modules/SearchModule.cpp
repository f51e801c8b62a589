// What the search window's buttons do before and around a search: the checks in their order,
// loading the index, the words, the report, the data file on quit.
#include "modules/SearchModule.h"

#include <algorithm>

#include "common/CharClasses.h"
#include "common/FileProc.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "modules/IndexLoad.h"
#include "modules/SearchWordsCheck.h"
#include "search/IndexLoading.h"

namespace tovl {

namespace {

constexpr const char* kSearchCaption = "Search";
constexpr const char* kReportCaption = "Report";

}  // namespace

// The checks run in a fixed order, each refusal after a box and before the index is read;
// NotLoaded when reading fails, and Ran or ReportFailed once a search ran.
SearchOutcome SearchModule::Search() {
  view_.ShowFilesFound("");
  // With a text report chosen the display's close button reads "Stop", set before any check.
  if (!form.optHTMLReport) host_.Display().closeCaption = "Stop";
  if (form.txbIndexFile.empty()) {
    ShowNotSpecified("Index file");
    return SearchOutcome::Refused;
  }
  if (!FileExists(form.txbIndexFile)) {
    host_.MsgBox("Index file not found.", MsgButtons::OK, MsgIcon::Exclamation, kSearchCaption);
    return SearchOutcome::Refused;
  }
  if (form.txbTopFolder.empty()) {
    ShowNotSpecified("Top folder");
    return SearchOutcome::Refused;
  }
  if (form.optSearchSingleFile && form.txbSingleFile.empty()) {
    host_.MsgBox(GetProgramText(text::kNoSingleFile), MsgButtons::OK, MsgIcon::Exclamation,
                 kSearchCaption);
    return SearchOutcome::Refused;
  }
  if (!PassesCharacterCheck(host_, form.txbSearchWords, kSearchCaption))
    return SearchOutcome::Refused;
  // The number of extracts is checked only when a report will be written.
  if (form.chkGenerateHTML && !CheckMaxNumExtracts(true)) return SearchOutcome::Refused;
  // Cleared here so that a later report knows these words were searched.
  blnSearchWordsChanged = false;
  if (IndexNeedsLoading() && !LoadIndex()) return SearchOutcome::NotLoaded;
  if (form.optSearchSingleFile &&
      !CheckSingleFileIndexed(GetProgramText(text::kSingleFileNotIndexed))) {
    return SearchOutcome::Refused;
  }
  switch (ParseSearchWords()) {
    case ParseOutcome::Refused: return SearchOutcome::Refused;
    // No stem match counts as a search run: ParseSearchWords has already shown that no file was
    // found.
    case ParseOutcome::NoStemMatch: return SearchOutcome::Ran;
    case ParseOutcome::Ready: break;
  }
  // The walk runs each time; its failure refuses only while no earlier walk succeeded, as that
  // success stays marked until the index or scope changes.
  if (!TopFolderHasIndexedFile() && !blnTopFolderChecked_) {
    host_.MsgBox(std::string("No indexed file occurs in the top folder or any subfolder.") + kCrLf +
                     kCrLf + "There seems to be a mismatch between the top folder" + kCrLf +
                     "and the index file.",
                 MsgButtons::OK, MsgIcon::Critical, kSearchCaption);
    return SearchOutcome::Refused;
  }
  // A sort request after this search marks it late, and the report then refuses.
  blnSortRequestedLate = false;
  outcome_ = SearchOutcome::Ran;
  RunSearch();
  return outcome_;
}

ParseOutcome SearchModule::ParseSearchWords() {
  const ParseOutcome outcome = tovl::ParseSearchWords(
      host_, form.txbSearchWords, form.cboSearchType, index_, form.caption, strSearchWords_);
  if (outcome == ParseOutcome::NoStemMatch) {
    result_.intNumFilesFound = 0;
    DisplayNoFilesFound();
  }
  return outcome;
}

void SearchModule::ReportLastSearch() {
  if (form.txbIndexFile.empty()) {
    ShowNotSpecified("Index file");
    return;
  }
  if (form.txbTopFolder.empty()) {
    ShowNotSpecified("Top folder");
    return;
  }
  // A reload happens only when the loaded index changed on disk.
  if (IndexChangedOnDisk() && !LoadIndex()) return;
  const char* title = kReportCaption;
  // The refusals are tried in order: no files found, words changed, sort requested late.
  if (result_.intNumFilesFound == 0) {
    host_.MsgBox(std::string("Nothing to report.  Either there are no matches") + kCrLf +
                     "or a search has not yet been performed.",
                 MsgButtons::OK, MsgIcon::Exclamation, title);
  } else if (blnSearchWordsChanged) {
    host_.MsgBox(GetProgramText(text::kSearchWordsChanged) + kCrLf +
                     GetProgramText(text::kSearchAgainBeforeReport),
                 MsgButtons::OK, MsgIcon::Information, title);
  } else if (blnSortRequestedLate) {
    host_.MsgBox(std::string("Sorting has been requested.") + kCrLf +
                     GetProgramText(text::kSearchAgainBeforeReport),
                 MsgButtons::OK, MsgIcon::Information, title);
  } else if (CheckMaxNumExtracts(false)) {
    // WriteReport's result is not needed here: a failing HTML report has already shown its box.
    WriteReport();
    KeepConvertedTexts();
  }
}

bool SearchModule::ChooseIndexFile(const std::string& indexFile) {
  view_.ShowFilesFound("");
  view_.ShowNumFilesFound("");
  result_.intNumFilesFound = 0;
  // A name that fails the test also empties the field, so Search then refuses it as not specified.
  const std::string name = Trim(indexFile);
  if (!IsIndexFileName(name)) {
    ShowNotAnIndexFileName(host_);
    form.txbIndexFile.clear();
    return false;
  }
  form.txbIndexFile = name;
  // The index is read at once; the top folder has to be checked again for the new index.
  blnIndexLoaded_ = LoadIndex();
  blnTopFolderChecked_ = false;
  if (blnIndexLoaded_ && form.optSearchSingleFile && !form.txbSingleFile.empty()) {
    CheckSingleFileIndexed(GetProgramText(text::kSingleFileNotIndexed));
  }
  return blnIndexLoaded_;
}

bool SearchModule::LoadIndex() {
  // Another index takes the place of the one loaded: what was found in that one is gone with it.
  if (blnIndexLoaded_) ForgetFilesFound();
  blnIndexLoaded_ = tovl::LoadIndex(form.txbIndexFile, kSearchCaption, index_, host_, view_);
  // A failed load opens the cache with an empty path.
  finder_.convertedTexts.Open(blnIndexLoaded_ ? TextCachePath(form.txbIndexFile) : "");
  return blnIndexLoaded_;
}

bool SearchModule::IndexChangedOnDisk() const { return blnIndexLoaded_ && index_.ChangedOnDisk(); }

bool SearchModule::IndexNeedsLoading() const { return !blnIndexLoaded_ || IndexChangedOnDisk(); }

std::optional<ChangedFilesCheck> SearchModule::ChangedFilesSinceIndexMade(
    const std::string& indexFile, const std::string& topFolder) const {
  // nullopt when no index is loaded, when indexFile is not the loaded one by exact comparison, or
  // when the top folder is empty.
  if (!blnIndexLoaded_ || indexFile != index_.indexFile || topFolder.empty()) {
    return std::nullopt;
  }
  return ChangedFilesCheck{
      {index_.fileList.begin() + 1, index_.fileList.begin() + 1 + index_.numFilesInIndex},
      topFolder,
      index_.indexFileLoaded};
}

void SearchModule::ForgetFilesFound() {
  view_.ShowFilesFound("");
  view_.ShowNumFilesFound("");
  result_.intNumFilesFound = 0;
  blnTopFolderChecked_ = false;
}

void SearchModule::OfferDataFileDeletion() {
  if (form.chkOnQuitDeleteDataFile && IsIndexFileName(form.txbIndexFile)) {
    tovl::OfferDataFileDeletion(form.txbIndexFile, host_);
  }
}

void SearchModule::ScopeChanged() {
  result_.intNumFilesFound = 0;
  blnTopFolderChecked_ = false;
}

bool SearchModule::TopFolderHasIndexedFile() {
  for (std::int32_t k = 1; k <= index_.numFilesInIndex; ++k) {
    const std::string& path = index_.fileList[std::size_t(k)];
    // Paths ending in "index.html", in any letter case, are skipped. Example: "docs/Index.HTML" is
    // passed over.
    if (path.size() >= 10 && LowerCase(path.substr(path.size() - 10)) == "index.html") continue;
    // The first indexed file that exists ends the walk and marks the top folder checked.
    if (FileExists(form.txbTopFolder + path)) {
      blnTopFolderChecked_ = true;
      return true;
    }
  }
  return false;
}

// Paths are compared exactly: the file system tells letter cases apart.
bool SearchModule::CheckSingleFileIndexed(const std::string& message) {
  if (SingleFileNumber() != -1) return true;
  host_.MsgBox(message, MsgButtons::OK, MsgIcon::Information,
               GetProgramText(text::kFileNotIndexedTitle));
  return false;
}

bool SearchModule::CheckMaxNumExtracts(bool forSearch) {
  const char* title = forSearch ? kSearchCaption : kReportCaption;
  form.txbMaxNumExtracts = Trim(form.txbMaxNumExtracts);
  const std::string& text = form.txbMaxNumExtracts;
  if (text.empty()) {
    // -1 stands for no limit.
    intMaxNumExtracts_ = -1;
    return true;
  }
  // At most four digits, so the value is 0 to 9999 and fits an int16_t; "0000" reads as zero and
  // is refused.
  if (text.size() < 5 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    intMaxNumExtracts_ = static_cast<std::int16_t>(std::stoi(text));
    if (intMaxNumExtracts_ != 0) return true;
    host_.MsgBox("The maximum number of extracts cannot be zero.", MsgButtons::OK,
                 MsgIcon::Exclamation, title);
    form.txbMaxNumExtracts.clear();
    return false;
  }
  // Unlike zero, invalid text stays in the field for the person to correct.
  host_.MsgBox(std::string("Invalid input for maximum number of extracts.") + kCrLf +
                   "Enter the maximum number of extracts to be displayed" + kCrLf +
                   "in the report or leave blank if no limit.",
               MsgButtons::OK, MsgIcon::Exclamation, title);
  return false;
}

void SearchModule::ShowNotSpecified(const std::string& name) {
  // Only "Index file" takes "an". Example: "Top folder" gives "Please select a top folder" under
  // the title "Top folder not specified".
  host_.MsgBox("Please select " + std::string(name == "Index file" ? "an" : "a") + " " +
                   LowerCase(name) + kCrLf + GetProgramText(text::kThenTryAgain),
               MsgButtons::OK, MsgIcon::None, name + " not specified");
}

}  // namespace tovl
