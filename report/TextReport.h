#pragma once
// The text report: written line by line into the large display window's text as each found file
// is scanned; stopped by the window's Stop button (its close caption turning to "Close").
#include "common/LargeDisplay.h"
#include "common/Pace.h"
#include "report/ReportInput.h"

namespace tovl {

void WriteTextReport(const ReportInput& input, LargeDisplay& display, Pace& pace);

}  // namespace tovl
