#include "modules/Reports.h"

#include <string>

#include "common/Cp1252.h"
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
  host.SetText(control::cmdGenerateHTML, "Stop");
  host.SetFlag(flag::blnStopHTMLReport, false);
  HostReportProgress progress(host);
  const HtmlReportResult report = WriteHtmlReport(input, progress);
  host.SetText(control::cmdGenerateHTML, "Report ->");
  if (!report.status.Ok()) {
    const std::string& reason = report.status.Text();
    MsgBox("Error when writing file " + Utf8ToCp1252(report.path) + "." +
               (reason.empty() ? "" : std::string(kCrLf) + reason),
           MsgButtons::OK, MsgIcon::Exclamation, "Error");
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
