#pragma once
// What the person chose that the reports show or follow: the search words as typed, the kind of
// search, the scope, and what each file found is shown with. Defaults are the search window's.
#include <cstdint>
#include <string>

#include "search/SearchType.h"

namespace tovl {

struct ReportChoices {
  std::string caption = "TOVL -- Search Module";
  std::string txbTopFolder;  // ends in "/"
  bool optSearchSingleFile = false;
  std::string txbSearchWords;  // as typed
  std::int16_t cboSearchType = kAllWords;
  bool chkSortMatches = false;
  bool chkDisplayDescriptions = true;
  bool chkDisplayFilepaths = false;
  std::int16_t cboSizeOfExtract = 4;  // item "5"
};

}  // namespace tovl
