#pragma once
// The two reports of a search as the search module runs them: the HTML page with its progress in
// the results box, its Stop button and the browser; the text report in the large display.
#include "modules/Host.h"
#include "modules/SearchView.h"
#include "report/ReportInput.h"

namespace tovl {

// The results box shows a note and a dot per file while the page is written; the report button
// reads "Stop" and stops it. The finished page is opened in
// the browser unless stopped. False when the page could not be written (a box said why; no
// partial page is left).
bool GenerateHtmlReport(const ReportInput& input, Host& host, SearchView& view);

void GenerateTextReport(const ReportInput& input, Host& host);

}  // namespace tovl
