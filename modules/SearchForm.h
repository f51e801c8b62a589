#pragma once
// The search window's inputs as one plain value: what the person chose and typed. The window
// fills it from its controls; the command line from its options. Defaults are the window's.
// The choices the reports read (the words, the kind of search, the scope, what a file found is
// shown with) are the part it shares with them.
#include <cstdint>
#include <string>

#include "report/ReportChoices.h"
#include "search/SearchType.h"

namespace tovl {

struct SearchForm : ReportChoices {
  std::string txbIndexFile;
  std::string txbSingleFile;  // full path, under the top folder
  bool chkGenerateHTML = true;
  bool optHTMLReport = true;
  std::string txbMaxNumExtracts;  // as typed; empty = no limit
  bool chkOnQuitDeleteDataFile = false;
  bool optByFolder = false;  // listing of indexed files; otherwise alphabetically
};

}  // namespace tovl
