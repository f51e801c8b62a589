#pragma once
// The HTML report: the page tovl.htm in the program's data folder, one line per write. The
// module that starts it shows its progress, stops it and opens the finished page.
#include <string>

#include "common/Status.h"
#include "report/ReportInput.h"

namespace tovl {

// What the page's writing is handed by the module that starts it.
class HtmlReportProgress {
 public:
  virtual ~HtmlReportProgress() = default;
  // The page's file is made and its head written: the files found come next.
  virtual void Started() = 0;
  // A found file is about to be written.
  virtual void FileStarting() = 0;
  // Asked after each file: lets events through, then tells whether the person stopped the
  // report.
  virtual bool Stopped() = 0;
};

struct HtmlReportResult {
  Status status;         // a failure: the system's error number and reason (possibly empty)
  std::string path;      // of the page, or its bare name when the data folder is unknown
  bool started = false;  // Started was called
  bool stopped = false;  // the person stopped it: the page ends with a note to say so
};

// Writes the page. A page that could not be written leaves nothing behind.
HtmlReportResult WriteHtmlReport(const ReportInput& input, HtmlReportProgress& progress);

}  // namespace tovl
