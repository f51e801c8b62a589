#include "modules/Reports.h"

#include <string>

#include "common/StrProc.h"
#include "modules/ControlNames.h"
#include "modules/Host.h"
#include "report/HtmlReport.h"
#include "report/TextReport.h"

namespace tovl {
namespace {

class HostReportProgress final : public HtmlReportProgress {
 public:
  explicit HostReportProgress(Host& host) : host_(host) {}
  void Started() override {
    host_.SetText(control::cmdGenerateHTML, "Stop");
    host_.SetFlag(flag::blnStopHTMLReport, false);
  }
  void FileStarting() override { host_.AppendText(control::txbFiles, "."); }
  bool Stopped() override {
    host_.DoEvents();
    return host_.Flag(flag::blnStopHTMLReport);
  }

 private:
  Host& host_;
};

}  // namespace

bool GenerateHtmlReport(const ReportInput& input) {
  Host& host = CurrentHost();
  const std::string strSavedFiles = host.Text(control::txbFiles);
  host.SetText(control::txbFiles, "Now generating HTML report ..");
  HostReportProgress progress(host);
  const HtmlReportResult report = WriteHtmlReport(input, progress);
  if (report.started) host.SetText(control::cmdGenerateHTML, "Report ->");
  if (!report.status.Ok()) {
    // The person is told why, and the search window is left as after a report.
    const std::string& reason = report.status.Text();
    MsgBox("Error when writing file " + host.PathText(report.path) + "." +
               (reason.empty() ? "" : std::string(kCrLf) + reason),
           MsgButtons::OK, MsgIcon::Exclamation, "Error");
    host.SetText(control::cmdGenerateHTML, "Report ->");
  }
  host.SetText(control::txbFiles, strSavedFiles);
  if (report.status.Ok() && !report.stopped) host.OpenFileWithProgram(report.path);
  host.SetFlag(flag::blnStopHTMLReport, false);
  return report.status.Ok();
}

void GenerateTextReport(const ReportInput& input) {
  Host& host = CurrentHost();
  WriteTextReport(input, host.Display(), host);
}

}  // namespace tovl
