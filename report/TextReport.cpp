#include "report/TextReport.h"

#include <filesystem>

#include "common/StrProc.h"
#include "doctext/Entities.h"
#include "doctext/TitleText.h"
#include "doctext/Utf8Repair.h"
#include "report/ReportParts.h"

namespace tovl {
namespace {

// A file larger than this shows a note while it is scanned.
constexpr std::uintmax_t kSearchingNoteSize = 10240;
constexpr std::string_view kSearchingNote = "Searching file ...";

// An extract as plain text: the bold marks dropped, the common entities written out.
std::string CleanExtract(std::string extract) {
  RepairUtf8Latin(extract);
  RepairUtf8Punctuation(extract);
  extract = ReplaceAll(ReplaceAll(extract, "<b>", ""), "</b>", "");
  extract = ReplaceAllNoCase(extract, "&quot;", "\"");
  extract = ReplaceAllNoCase(extract, "&#8216;", "'");
  extract = ReplaceAllNoCase(extract, "&#8217;", "'");
  extract = ReplaceAll(ReplaceAll(extract, "&#151;", "--"), "&gt;", ">");
  DecodeHtmlEntities(extract);
  return extract;
}

std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

class TextReport {
 public:
  TextReport(const ReportInput& input, LargeDisplay& display, Pace& pace)
      : input_(input), pace_(pace), display_(display) {}

  void Run() {
    display_.caption = "Search results";
    display_.strBufferFullMessage = "THE REPORT BUFFER IS FULL.";
    display_.closeCaption = "Stop";
    display_.Clear();
    display_.Show();
    WriteHeader();
    PrepareFinder(input_);
    const SearchResult& result = input_.result;
    for (std::int16_t i = 0; i < result.intNumFilesFound; ++i) {
      if (!ReportFile(i)) return;
      pace_.DoEvents();
      if (display_.blnReportBufferFull) return;
    }
    WriteClosing();
  }

 private:
  void Write(std::string_view text, int intNumCRLFs, bool blnToEnd = false) {
    display_.Output(text, intNumCRLFs, blnToEnd);
  }

  void WriteHeader() {
    const ReportChoices& form = input_.form;
    const std::size_t intNumSearchWords = input_.strSearchWords.size();
    Write(std::string("Search word") + (intNumSearchWords > 1 ? "s" : "") + ": " +
              form.txbSearchWords,
          1);
    display_.copyEnabled = false;
    if (HasStems(input_)) {
      Write(intNumSearchWords > static_cast<std::size_t>(intMaxNumSearchWordsListed)
                ? "There are more than" + Str(intMaxNumSearchWordsListed) + " actual search words."
                : "Expanded: " + SortedSearchWords(input_),
            2);
    }
    if (intNumSearchWords > 1) Write(std::string("Search type: ") + SearchTypeText(form.cboSearchType), 1);
    if (input_.intNumFilesInIndex > 1 && !form.optSearchSingleFile) {
      Write("Files found:" + Str(input_.result.intNumFilesFound), 1);
    }
    if (form.optSearchSingleFile) Write("File: " + display_.PathText(FoundFilePath(input_, 0)), 1);
    if (input_.result.intNumFilesFound > 1 && form.chkSortMatches) {
      Write("", 1);
      Write("Results displayed in order of decreasing search word occurrence.", 1);
    }
    Write("", 1);
  }

  // Writes one found file's block; false when the report ends here.
  bool ReportFile(std::int16_t i) {
    const ReportChoices& form = input_.form;
    const SearchResult& result = input_.result;
    ExtractFinder& finder = input_.finder;
    const std::string path = FoundFilePath(input_, i);
    const bool blnBigFile = FileSize(path) > kSearchingNoteSize;
    Write(TitleForText(result.strFileTitles[i]), 1);
    const std::string& description = result.strFileDescriptions[i];
    if (form.chkDisplayDescriptions && description.size() > 3 && description != "Not HTML file") {
      Write("Description: " + description, 1);
    }
    Write(display_.PathText(path), 1);
    const std::size_t lngTextBeforeNote = display_.Text().size();
    if (blnBigFile) Write(kSearchingNote, 0);
    finder.blnPhraseCheckOnly = false;
    finder.FindOccurrences(path);
    if (blnBigFile) display_.CutTo(lngTextBeforeNote);
    if (finder.intNumExtracts == 0) {
      Write("", 1);
      return true;
    }
    lngTotalNumExtracts_ += finder.intNumExtracts;
    for (std::int32_t x = 0; x < finder.intNumExtracts; ++x) {
      pace_.DoEvents();
      if (display_.closeCaption == "Close") {
        display_.copyEnabled = true;
        return false;
      }
      if (!display_.IsVisible()) return false;
      const std::string line = CleanExtract(finder.strExtracts[x]);
      display_.WidenDisplayIfNeeded(line, 95, 0.95);
      Write(line, 1);
      if (x + 1 == input_.intMaxNumExtracts) break;
      if (display_.blnReportBufferFull) return false;
      display_.ShowEnd();
    }
    if (ExtractsLimited(finder.intNumExtracts, input_.intMaxNumExtracts)) {
      blnSomeExtractsLimited_ = true;
    }
    const std::string countLine = ExtractCountLine(finder.intNumExtracts, input_.intMaxNumExtracts);
    if (!countLine.empty()) Write(countLine, 1);
    Write("", 1, true);
    return true;
  }

  void WriteClosing() {
    display_.copyEnabled = true;
    display_.closeCaption = "Close";
    const std::int16_t intMaxNumExtracts = input_.intMaxNumExtracts;
    if (blnSomeExtractsLimited_) {
      Write(intMaxNumExtracts == 1
                ? "At most one extract was requested. Some occurrences are not included above."
                : "A maximum of" + Str(intMaxNumExtracts) +
                      " extracts were requested.  Some occurrences are not included above..",
            1);
    } else {
      Write("All occurrences are displayed.", 1);
      if (lngTotalNumExtracts_ > 1) Write("Number of extracts =" + Str(lngTotalNumExtracts_), 1);
    }
    display_.ShowEnd();
  }

  const ReportInput& input_;
  Pace& pace_;
  LargeDisplay& display_;
  std::int32_t lngTotalNumExtracts_ = 0;
  bool blnSomeExtractsLimited_ = false;
};

}  // namespace

void WriteTextReport(const ReportInput& input, LargeDisplay& display, Pace& pace) {
  TextReport(input, display, pace).Run();
}

}  // namespace tovl
