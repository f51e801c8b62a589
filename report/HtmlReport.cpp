/*
 * Writes the search results as an HTML page into a staged file that gets the report's name only
 * when complete. Run writes the head and query table, sets up the extract finder, then writes one
 * block per found file, asking the progress object after each whether to stop, and ends with the
 * closing note. Line and Part gather text in page_, and Flush hands it to the file in blocks. The
 * first write error is kept, ends the file loop and skips the rename.
 */
#include "report/HtmlReport.h"

#include <cerrno>
#include <cstring>

#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StagedFile.h"
#include "common/StrProc.h"
#include "doctext/Entities.h"
#include "doctext/TitleText.h"
#include "doctext/Utf8Repair.h"
#include "report/HtmlText.h"
#include "report/ReportParts.h"

namespace tovl {
namespace {

constexpr std::string_view kReportFileName = "tovl.htm";
constexpr std::string_view kFontFaces = "Trebuchet MS,Arial,Tahoma,Verdana,Sans-serif,Helvetica";
// The page is handed to its file in blocks of about this size.
constexpr std::size_t kWriteBlock = std::size_t{1} << 20;

// Repairs the title, then replaces the numeric reference &#151; with &#8212; in the text.
std::string CleanTitle(std::string title) {
  return ReplaceAll(RepairedTitle(std::move(title)), "&#151;", "&#8212;");
}

// An extract for the page: its bold marks kept, every other "<" and ">" escaped.
std::string CleanExtract(std::string extract) {
  // Steps run in order: repair the UTF-8, turn "&amp;#" back into "&#" so a doubly escaped
  // reference decodes, decode entities, and only then escape angles, so a "<" produced by decoding
  // shows as text.
  RepairUtf8Latin(extract);
  RepairUtf8Punctuation(extract);
  extract = ReplaceAll(ReplaceAll(extract, "&#151;", "&#8212;"), "&amp;#", "&#");
  DecodeHtmlEntities(extract);
  return EscapeAnglesKeepingBold(extract);
}

// The error number of the failure just seen, never 0.
int LastError() { return errno != 0 ? errno : EIO; }

// A failure of the system's: its error number and its reason, empty when it gave none.
Status SystemFailure(int errorNumber) {
  // Zero means errno was never set, so EIO stands in with an empty reason.
  return Status(errorNumber != 0 ? errorNumber : EIO,
                errorNumber != 0 ? std::strerror(errorNumber) : "");
}

class HtmlReport {
 public:
  HtmlReport(const ReportInput& input, HtmlReportProgress& progress)
      : input_(input), progress_(progress) {}

  // The page is written under a new name beside tovl.htm and takes its name only when
  // complete: a failed report leaves no partial page, and a link put in its place is replaced,
  // never written through.
  HtmlReportResult Run() {
    HtmlReportResult report;
    // An empty path means the data folder is unknown; the result then carries the bare file name.
    report.path = GetAppDataFilePath(kReportFileName, GetProgramText(text::kDataFolder));
    if (report.path.empty()) {
      report.path = kReportFileName;
      report.status = Status::Failure(std::string(kNoDataFolder));
      return report;
    }
    // Cleared first so that the errno read afterwards belongs to this call.
    errno = 0;
    if (!file_.CreateBeside(report.path).Ok()) {
      report.status = SystemFailure(errno);
      return report;
    }
    WriteTitleBlock();
    WriteQueryTable();
    progress_.Started();
    report.started = true;
    PrepareFinder(input_);
    // The loop also ends on the first write error, since nothing more can reach the file.
    for (std::int16_t i = 0; i < input_.result.intNumFilesFound && writeError_ == 0; ++i) {
      ReportFile(i);
      report.stopped = progress_.Stopped();
      if (report.stopped) break;
    }
    // The closing is written even after a stop, so a stopped page is still complete HTML with its
    // note.
    WriteClosing(report.stopped);
    Flush();
    // Renamed only when every write succeeded, so a failed page never takes the report's name.
    if (writeError_ == 0 && !file_.Rename(report.path).Ok()) writeError_ = LastError();
    if (writeError_ != 0) report.status = SystemFailure(writeError_);
    return report;
  }

 private:
  // One line of the page; a text holding line ends of its own gives several.
  void Line(std::string_view text) {
    Part(text);
    Part(kCrLf);
  }
  // Text that the next write continues on the same line.
  void Part(std::string_view text) {
    page_ += text;
    // Example: with a 1 MiB block, page_ goes to the file once it reaches 1,048,576 bytes, and the
    // rest goes at the final Flush.
    if (page_.size() >= kWriteBlock) Flush();
  }
  // Hands the page written so far to the file; the first failure is kept.
  void Flush() {
    // After a failure later blocks are not written, but page_ is still cleared so memory does not
    // grow.
    if (writeError_ == 0 && !file_.Write(page_.data(), page_.size()).Ok())
      writeError_ = LastError();
    page_.clear();
  }

  void WriteTitleBlock() {
    const std::string fonts = "<font face=\"" + std::string(kFontFaces) + "\">";
    Line("<html><head>");
    Line("<title>Search results</title>");
    Line("</head><body bgcolor=\"#F0F8F8\">");
    Line("<blockquote>" + fonts + std::string(kCrLf));
    Line("<center><table border=\"6\" cellpadding=\"6\">" + std::string(kCrLf));
    Line("<tr><td align=\"center\">");
    Line(fonts + std::string(kCrLf));
    Line("<font size=\"-1\">");
    Line(input_.form.caption + "</font><br>");
    Line("<font size=\"+1\">");
    Line("<b>Search Results</b></font>");
    Line("</font></td></tr></table></center><br>" + std::string(kCrLf));
  }

  void WriteQueryTable() {
    const ReportChoices& form = input_.form;
    const std::size_t intNumSearchWords = input_.searchWords.size();
    const std::string filesFound = Trim(Str(input_.result.intNumFilesFound));
    // Files found is shown only when the index holds more than one file and a whole folder was
    // searched.
    const bool blnShowFilesFound = input_.numFilesInIndex > 1 && !form.optSearchSingleFile;
    Line("<center><table border=\"0\" cellpadding=\"4\" cellspacing=\"0\">");
    Line(std::string("<tr><td align=\"right\" valign=\"top\" width=\"25%\">Search&nbsp;word") +
         (intNumSearchWords > 1 ? "s" : "") + ":</td>");
    Line("<td colspan=\"3\" align=\"left\"><b>" + EscapeAngles(EscapeQuotes(form.txbSearchWords)) +
         "</b></td></tr>");
    if (HasStems(input_)) {
      // Up to 20 expanded words are listed; beyond that only their number is noted.
      if (intNumSearchWords <= static_cast<std::size_t>(intMaxNumSearchWordsListed)) {
        const std::string words = SortedSearchWords(input_);
        Line("<tr><td align=\"right\" valign=\"top\">Expanded:</td>");
        Line("<td colspan=\"3\" align=\"left\">" + words + "</td></tr>");
      } else {
        Line("<tr><td align=\"right\">There are</td>");
        Line("<td colspan=\"3\" align=\"left\">");
        Line("more than" + Str(intMaxNumSearchWordsListed) + " actual search words.");
        Line("</td></tr>");
      }
    }
    // A single word needs no search type, so only the files-found row is written.
    if (intNumSearchWords == 1) {
      if (blnShowFilesFound) {
        Line("<tr><td align=\"right\">Files found:</td>");
        Line("<td colspan=\"2\"><b>" + filesFound + "</b></td></tr>");
      }
    } else {
      Line("<tr><td align=\"right\">Search type:</td>");
      Line(std::string("<td align=\"left\"><b>") + SearchTypeText(form.cboSearchType) +
           "</b></td>");
      Line("<td width=\"16\">&nbsp;</td>");
      Line(blnShowFilesFound ? "<td align=\"left\">Files found: <b>" + filesFound + "</b></td>"
                             : "<td>&nbsp;</td>");
      Line("</tr>");
    }
    if (form.optSearchSingleFile) {
      Part("<tr><td align=\"right\">File:</td>");
      Part("<td colspan=\"3\" align=\"left\"><b>" + HtmlPath(FoundFilePath(input_, 0)) +
           "</b></td>");
    }
    if (input_.result.intNumFilesFound > 1 && form.chkSortMatches) {
      Line(
          "<tr><td colspan=\"3\" align=\"center\">Results displayed in order of decreasing "
          "search&nbsp;word&nbsp;occurrence.</td></tr>");
    }
    Line("</table><p></center>" + std::string(kCrLf));
  }

  void ReportFile(std::int16_t i) {
    const ReportChoices& form = input_.form;
    const SearchResult& result = input_.result;
    ExtractFinder& finder = input_.finder;
    progress_.FileStarting();
    const std::string path = FoundFilePath(input_, i);
    const std::string title = CleanTitle(result.strFileTitles[i]);
    Line("<a href=\"" + FileUrl(path) + "\" target=\"_blank\">" +
         EscapeAngles(EscapeQuotes(title)) + "</a><br>");
    const std::string& description = result.strFileDescriptions[i];
    // A description of three characters or fewer, or the marker "Not HTML file", is left out.
    if (form.chkDisplayDescriptions && description.size() > 3 && description != "Not HTML file") {
      Line("<font size=\"-1\"><I>Description:</I> " + EscapeAngles(EscapeQuotes(description)) +
           "</font><br>");
    }
    if (form.chkDisplayFilepaths) Line("<font size=\"-1\">" + HtmlPath(path) + "</font><br>");
    finder.phraseCheckOnly = false;
    finder.FindOccurrences(path);
    if (finder.numExtracts == 0) {
      Line("<br>");
      return;
    }
    Line("<font size=\"-1\">");
    // Counts every extract found, including ones past the limit that are not shown.
    lngTotalNumExtracts_ += finder.numExtracts;
    for (std::int32_t j = 0; j < finder.numExtracts; ++j) {
      Line(CleanExtract(finder.extracts[j]) + "<br>");
      // A limit of -1 never equals j + 1, so with no limit every extract is written.
      if (j + 1 == input_.maxNumExtracts) break;
    }
    if (ExtractsLimited(finder.numExtracts, input_.maxNumExtracts)) {
      blnSomeExtractsLimited_ = true;
    }
    const std::string countLine = ExtractCountLine(finder.numExtracts, input_.maxNumExtracts);
    if (!countLine.empty()) Line(countLine + "<br>");
    Line("<br></font>");
  }

  void WriteClosing(bool blnStopped) {
    const std::int16_t maxNumExtracts = input_.maxNumExtracts;
    if (blnStopped) {
      Line("<P>" + std::string(kCrLf) + "[Generation of report was stopped.]<P>" +
           std::string(kCrLf));
    } else if (blnSomeExtractsLimited_) {
      // The stop note takes precedence over the limit note, and the limit note over the all-shown
      // note.
      Line((maxNumExtracts == 1
                ? std::string(
                      "At most one extract was requested. Some occurrences are not included above.")
                : "A maximum of" + Str(maxNumExtracts) +
                      " extracts were requested.  Some occurrences are not included above.") +
           std::string(kCrLf));
    } else {
      Line("All occurrences are displayed." + std::string(kCrLf));
      // The total appears only when there was more than one extract.
      if (lngTotalNumExtracts_ > 1) Line("<br>Number of extracts =" + Str(lngTotalNumExtracts_));
    }
    Line("</font></blockquote>" + std::string(kCrLf));
    Line("</BODY></HTML>" + std::string(kCrLf));
  }

  const ReportInput& input_;
  HtmlReportProgress& progress_;
  StagedFile file_;
  std::string page_;  // written, not yet handed to the file
  // The errno of the first failed write or rename; 0 while none has failed.
  int writeError_ = 0;
  std::int32_t lngTotalNumExtracts_ = 0;
  bool blnSomeExtractsLimited_ = false;
};

}  // namespace

// A new HtmlReport per call, so its totals and error start at zero.
HtmlReportResult WriteHtmlReport(const ReportInput& input, HtmlReportProgress& progress) {
  return HtmlReport(input, progress).Run();
}

}  // namespace tovl
