/*
 * Runs the two reports of a search for the search module. The HTML report is written by
 * WriteHtmlReport, with ViewReportProgress passing its progress to the search view: the running
 * state, a dot per file, and the stop request read after events are let through. The results box
 * text is kept before and shown again afterwards. The text report is written into the large
 * display through a TextReportDisplay.
 */
#include "modules/Reports.h"

#include <string>

#include "common/StrProc.h"
#include "modules/TextReportDisplay.h"
#include "report/HtmlReport.h"

namespace tovl {
namespace {

class ViewReportProgress final : public HtmlReportProgress {
 public:
  ViewReportProgress(Host& host, SearchView& view) : host_(host), view_(view) {}
  void Started() override { view_.SetReportRunning(true); }
  void FileStarting() override { view_.AppendFileFound("."); }
  bool Stopped() override {
    host_.DoEvents();
    return view_.ReportStopRequested();
  }

 private:
  Host& host_;
  SearchView& view_;
};

}  // namespace

bool GenerateHtmlReport(const ReportInput& input, Host& host, SearchView& view) {
  const std::string strSavedFiles = view.FilesFoundText();
  view.ShowFilesFound("Now generating HTML report ..");
  ViewReportProgress progress(host, view);
  const HtmlReportResult report = WriteHtmlReport(input, progress);
  // The running state is cleared only when writing began; a failure clears it in any case below.
  if (report.started) view.SetReportRunning(false);
  if (!report.status.Ok()) {
    // The person is told why, and the search window is left as after a report.
    const std::string& reason = report.status.Text();
    host.MsgBox("Error when writing file " + host.PathText(report.path) + "." +
                    (reason.empty() ? "" : std::string(kCrLf) + reason),
                MsgButtons::OK, MsgIcon::Exclamation, "Error");
    view.SetReportRunning(false);
  }
  view.ShowFilesFound(strSavedFiles);
  // The browser opens only a page that was written whole and not stopped.
  if (report.status.Ok() && !report.stopped) host.OpenFileWithProgram(report.path);
  return report.status.Ok();
}

void GenerateTextReport(const ReportInput& input, Host& host) {
  TextReportDisplay sink(host.Display());
  WriteTextReport(input, sink, host);
}

}  // namespace tovl
