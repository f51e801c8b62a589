#pragma once
// The text report: written line by line into the large display window's text as each found file
// is scanned; stopped by the window's Stop button (its close caption turning to "Close").
#include "report/ReportInput.h"

namespace tovl {

void GenerateTextReport(const ReportInput& input);

}  // namespace tovl
