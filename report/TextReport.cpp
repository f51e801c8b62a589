/*
 * Writes the search results as plain text into a sink, usually the large display. Run writes the
 * header, sets up the extract finder, then one block per found file, letting events through
 * between files and extracts. It ends early, without the closing, when the person stops or closes
 * the display or the buffer fills. Copying stays disabled from the header until a stop or the
 * closing.
 */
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
  // Quote entities are replaced case-insensitively before general decoding; bold marks are dropped
  // first since plain text has no bold.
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
  // An unreadable size counts as 0, so no note is shown for that file.
  return error ? 0 : size;
}

class TextReport {
 public:
  TextReport(const ReportInput& input, TextReportSink& sink, Pace& pace)
      : input_(input), pace_(pace), sink_(sink) {}

  void Run() {
    sink_.Started();
    WriteHeader();
    PrepareFinder(input_);
    const SearchResult& result = input_.result;
    for (std::int16_t i = 0; i < result.intNumFilesFound; ++i) {
      // A false return means stop, close or full buffer, and the closing is then not written.
      if (!ReportFile(i)) return;
      pace_.DoEvents();
      if (sink_.Full()) return;
    }
    WriteClosing();
  }

 private:
  void Write(std::string_view text, int intNumCRLFs, bool blnToEnd = false) {
    sink_.Write(text, intNumCRLFs, blnToEnd);
  }

  void WriteHeader() {
    const ReportChoices& form = input_.form;
    const std::size_t intNumSearchWords = input_.searchWords.size();
    Write(std::string("Search word") + (intNumSearchWords > 1 ? "s" : "") + ": " +
              form.txbSearchWords,
          1);
    // Disabled while the report is being written; re-enabled on stop or at the closing.
    sink_.EnableCopy(false);
    if (HasStems(input_)) {
      Write(intNumSearchWords > static_cast<std::size_t>(intMaxNumSearchWordsListed)
                ? "There are more than" + Str(intMaxNumSearchWordsListed) + " actual search words."
                : "Expanded: " + SortedSearchWords(input_),
            2);
    }
    if (intNumSearchWords > 1)
      Write(std::string("Search type: ") + SearchTypeText(form.cboSearchType), 1);
    if (input_.numFilesInIndex > 1 && !form.optSearchSingleFile) {
      Write("Files found:" + Str(input_.result.intNumFilesFound), 1);
    }
    if (form.optSearchSingleFile) Write("File: " + sink_.PathText(FoundFilePath(input_, 0)), 1);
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
    Write(sink_.PathText(path), 1);
    // The length before the note lets the note be cut away after the scan, leaving only the file's
    // block.
    const std::size_t lngTextBeforeNote = sink_.Length();
    if (blnBigFile) Write(kSearchingNote, 0);
    finder.phraseCheckOnly = false;
    finder.FindOccurrences(path);
    if (blnBigFile) sink_.CutTo(lngTextBeforeNote);
    if (finder.numExtracts == 0) {
      Write("", 1);
      return true;
    }
    lngTotalNumExtracts_ += finder.numExtracts;
    for (std::int32_t x = 0; x < finder.numExtracts; ++x) {
      // Events are let through before each extract, so a Stop press takes effect without waiting
      // for the file to end.
      pace_.DoEvents();
      if (sink_.StopRequested()) {
        sink_.EnableCopy(true);
        return false;
      }
      if (sink_.Closed()) return false;
      const std::string line = CleanExtract(finder.extracts[x]);
      sink_.WidenFor(line);
      Write(line, 1);
      // Checked before the buffer test, so reaching the limit ends this file without ending the
      // report.
      if (x + 1 == input_.maxNumExtracts) break;
      if (sink_.Full()) return false;
      sink_.ShowEnd();
    }
    if (ExtractsLimited(finder.numExtracts, input_.maxNumExtracts)) {
      blnSomeExtractsLimited_ = true;
    }
    const std::string countLine = ExtractCountLine(finder.numExtracts, input_.maxNumExtracts);
    if (!countLine.empty()) Write(countLine, 1);
    // The blank line after a block is written with toEnd set.
    Write("", 1, true);
    return true;
  }

  void WriteClosing() {
    sink_.EnableCopy(true);
    // Resets the button to Close, ending the Stop state before the closing lines.
    sink_.Finished();
    const std::int16_t maxNumExtracts = input_.maxNumExtracts;
    if (blnSomeExtractsLimited_) {
      Write(maxNumExtracts == 1
                ? "At most one extract was requested. Some occurrences are not included above."
                : "A maximum of" + Str(maxNumExtracts) +
                      " extracts were requested.  Some occurrences are not included above..",
            1);
    } else {
      Write("All occurrences are displayed.", 1);
      if (lngTotalNumExtracts_ > 1) Write("Number of extracts =" + Str(lngTotalNumExtracts_), 1);
    }
    sink_.ShowEnd();
  }

  const ReportInput& input_;
  Pace& pace_;
  TextReportSink& sink_;
  std::int32_t lngTotalNumExtracts_ = 0;
  bool blnSomeExtractsLimited_ = false;
};

}  // namespace

void WriteTextReport(const ReportInput& input, TextReportSink& sink, Pace& pace) {
  TextReport(input, sink, pace).Run();
}

}  // namespace tovl
