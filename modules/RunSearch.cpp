// The search as the search module runs it: the results box and the labels around the search
// the engine (search/SearchRun) makes, and the report after it.
#include <algorithm>

#include "common/StrProc.h"
#include "modules/Host.h"
#include "modules/Reports.h"
#include "modules/SearchModule.h"
#include "search/FoundFileText.h"

namespace tovl {

namespace {

// What the person sees of a search running, and the requests the search asks about.
class ViewSearchProgress final : public SearchProgress {
 public:
  ViewSearchProgress(Host& host, SearchView& view) : host_(host), view_(view) {}

  // Both requests come straight from the view, which the engine asks while it runs.
  bool QuitRequested() override { return view_.QuitRequested(); }
  bool StopRequested() override { return view_.StopRequested(); }
  void ScoringStarted() override { view_.SetSearchRunning(true); }
  void CheckingPhrase(std::int32_t file) override {
    view_.ShowFilesFound("Now searching file #" + std::to_string(file) + " for exact phrase.");
  }
  void FileListed(std::int16_t found, const std::string& path, const std::string& title,
                  const std::string& firstLine) override {
    // The first file listed replaces the "Now searching" note.
    if (found == 0) view_.ShowFilesFound("");
    view_.AppendFileFound(FoundFileText(host_.PathText(path), title, firstLine));
  }
  void ListingStopped(std::string_view note) override { view_.AppendFileFound(note); }
  // The results box loses its last kilobyte, to make room for the box.
  void OutOfMemory() override {
    host_.MsgBox("Error 7: Out of memory", MsgButtons::OK, MsgIcon::Exclamation, "Error");
    std::string text = view_.FilesFoundText();
    // A text of 1024 characters or fewer is left as it was.
    if (text.size() > 1024) {
      text.resize(text.size() - 1024);
      text += std::string(" [snip]") + kCrLf + kCrLf;
      view_.ShowFilesFound(text);
    }
  }

 private:
  Host& host_;
  SearchView& view_;
};

}  // namespace

void SearchModule::RunSearch() {
  view_.ShowNumFilesFound("");
  view_.ShowFilesFound(std::string("Now searching ...") + kCrLf);
  // The count is zeroed first, so a search that quits leaves no files found behind.
  result_.intNumFilesFound = 0;

  // File number 0 stands for the whole top folder; SingleFileNumber is used only for a single-file
  // search.
  const SearchScope scope{form.txbTopFolder, form.optSearchSingleFile ? SingleFileNumber() : 0};
  const SearchOptions options{SearchTypeOfItem(form.cboSearchType), form.chkSortMatches,
                              form.chkDisplayDescriptions, intMaxNumFilesFound};
  ViewSearchProgress progress(host_, view_);
  SearchRunResult run =
      search_.Search(index_, strSearchWords_, scope, options, finder_, host_, progress);
  // On a quit nothing is finished or shown; the converted-text cache is saved either way.
  if (!run.quit) {
    result_ = std::move(run.found);
    FinishSearch();
  }
  KeepConvertedTexts();
}

void SearchModule::KeepConvertedTexts() {
  // The cache is never required: a search that cannot write it converts the documents again.
  (void)finder_.convertedTexts.Save();
}

std::int32_t SearchModule::SingleFileNumber() const {
  // The relative path is the single file's path with as many leading characters dropped as the top
  // folder has. Example: top "/data/", file "/data/a/b.txt" gives "a/b.txt". A path shorter than
  // the top folder gives "".
  const std::string relative =
      form.txbSingleFile.substr(std::min(form.txbSingleFile.size(), form.txbTopFolder.size()));
  const auto found = std::find(index_.fileList.begin() + 1, index_.fileList.end(), relative);
  // The result is the file's number in fileList, counted from 1, or -1 when the path is not there.
  return found == index_.fileList.end()
             ? -1
             : static_cast<std::int32_t>(found - index_.fileList.begin());
}

void SearchModule::FinishSearch() {
  view_.SetSearchRunning(false);
  const std::int16_t found = result_.intNumFilesFound;
  if (form.optSearchSingleFile) {
    view_.ShowNumFilesFound(found > 0 ? "Found" : "Not found");
  } else {
    view_.ShowNumFilesFound("Number of files found with matches:" + Str(found));
  }
  if (found == 0) {
    DisplayNoFilesFound();
  } else if (found == intMaxNumFilesFound) {
    view_.AppendFileFound(std::string(kCrLf) + "Maximum number of files reached (" +
                          std::to_string(intMaxNumFilesFound) + ")." + kCrLf);
  }
  // A report is written only for a search that found files; its failure turns the outcome Search
  // returns into ReportFailed.
  if (form.chkGenerateHTML && found > 0 && !WriteReport()) outcome_ = SearchOutcome::ReportFailed;
}

void SearchModule::DisplayNoFilesFound() {
  static constexpr const char* kAllFiles[] = {"No file contains any of the search words.",
                                              "No file contains all the search words.",
                                              "No file contains that phrase."};
  static constexpr const char* kSingleFile[] = {
      "The file does not contain any of the search words.",
      "The file does not contain all the search words.", "The file does not contain that phrase."};
  // The clamp keeps a search type outside the known range on its nearest end.
  const std::size_t type =
      std::size_t(std::clamp<std::int16_t>(form.cboSearchType, kAnyWord, kExactPhrase));
  const char* text = form.optSearchSingleFile ? kSingleFile[type] : kAllFiles[type];
  view_.ShowFilesFound(std::string(text) + kCrLf);
}

bool SearchModule::WriteReport() {
  const ReportInput input{form,    strSearchWords_,    index_.numFilesInIndex,
                          result_, intMaxNumExtracts_, finder_};
  if (form.optHTMLReport) return GenerateHtmlReport(input, host_, view_);
  // The text report has no failure to tell here, so it always counts as written.
  GenerateTextReport(input, host_);
  return true;
}

}  // namespace tovl
