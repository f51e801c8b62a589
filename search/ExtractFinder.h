#pragma once
// The extract finder: reads one document in blocks, with its markup blanked, and finds the
// places where the search words occur as whole words. In phrase-check mode it only tells whether
// the exact phrase occurs; otherwise it collects an extract of the text around each occurrence,
// the search words in bold.
#include <cstdint>
#include <string>
#include <vector>

namespace tovl {

class ExtractFinder {
 public:
  static constexpr std::int16_t intExtractScanFactor = 4;

  // Set by the caller before a scan.
  std::vector<std::string> strSearchWords;  // lower-case; for a phrase in the order typed
  std::int16_t intSearchType = 0;           // the combo box's value, kAnyWord .. kExactPhrase
  std::int16_t intSizeOfExtract = 4;        // cboSizeOfExtract's item index: 10 * (it + 1) characters a side
  std::int16_t intMaxNumExtracts = -1;      // -1 = no limit
  bool blnPhraseCheckOnly = false;
  bool blnPhraseFound = false;  // cleared by the caller before a phrase check

  // Extracts of the file last scanned, each "D} ... text ...", D the tenth of the file.
  std::vector<std::string> strExtracts;
  std::int16_t intNumExtracts = 0;

  // Scans the file; a DOCX document is scanned through its text. When the person chooses to
  // stop after a DOCX problem, the host's flag "blnStop" is set.
  void FindOccurrences(const std::string& path);
  // Empties the extract list.
  void Clear();
};

}  // namespace tovl
