#pragma once
// The search window's inputs as one plain value: what the person chose and typed. The window
// fills it from its controls; the command line from its options. Defaults are the window's.
#include <cstdint>
#include <string>

#include "report/ReportChoices.h"
#include "search/SearchTypeItems.h"

namespace tovl {

struct SearchForm {
  std::string txbIndexFile;
  std::string txbTopFolder;  // ends in "/"
  bool optSearchSingleFile = false;
  std::string txbSingleFile;  // full path, under the top folder
  std::string txbSearchWords;  // as typed
  std::int16_t cboSearchType = kAllWords;
  bool chkSortMatches = false;
  bool chkGenerateHTML = true;
  bool optHTMLReport = true;
  bool chkDisplayDescriptions = true;
  bool chkDisplayFilepaths = false;
  std::string txbMaxNumExtracts;      // as typed; empty = no limit
  std::int16_t cboSizeOfExtract = 4;  // item "5"
  bool chkOnQuitDeleteDataFile = false;
  bool optByFolder = false;  // listing of indexed files; otherwise alphabetically
  std::string caption = "TOVL -- Search Module";
};

// The choices of the form that the reports read.
ReportChoices ReportChoicesOf(const SearchForm& form);

}  // namespace tovl
