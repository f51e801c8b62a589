#pragma once
// The search window's inputs as one plain value: what the person chose and typed. The window
// fills it from its controls; the command line from its options. Defaults are the window's.
#include <cstdint>
#include <string>

namespace tovl {

inline constexpr std::int16_t kAnyWord = 0;
inline constexpr std::int16_t kAllWords = 1;
inline constexpr std::int16_t kExactPhrase = 2;

// The items of cboSearchType: "Any word", "All words", "Exact phrase".
const char* SearchTypeText(std::int16_t searchType);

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

}  // namespace tovl
