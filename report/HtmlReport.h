#pragma once
// The HTML report: the page tovl.htm in the program's data folder, one line per write, opened
// with the program the system associates with it when it is complete. Stopped by the host's flag
// "blnStopHTMLReport"; the results box ("txbFiles") shows its progress.
#include "report/ReportInput.h"

namespace tovl {

// False when the page could not be written (the person was told why; no partial page is left).
bool GenerateHtmlReport(const ReportInput& input);

}  // namespace tovl
