#include "report/ReportParts.h"

#include "common/QuickSort.h"
#include "common/StrProc.h"

namespace tovl {

void PrepareFinder(const ReportInput& input) {
  ExtractFinder& finder = input.finder;
  finder.strSearchWords = input.strSearchWords;
  finder.intSearchType = input.form.cboSearchType;
  finder.intSizeOfExtract = input.form.cboSizeOfExtract;
  finder.intMaxNumExtracts = input.intMaxNumExtracts;
  finder.blnPhraseCheckOnly = false;
}

bool HasStems(const ReportInput& input) {
  return input.form.txbSearchWords.find('*') != std::string::npos;
}

std::string SortedSearchWords(const ReportInput& input) {
  std::vector<std::string>& words = input.strSearchWords;
  SortAscending(words, 0, static_cast<int>(words.size()) - 1);
  std::string list;
  for (const std::string& word : words) {
    if (!list.empty()) list += ", ";
    list += Trim(word);
  }
  return list;
}

bool ExtractsLimited(std::int32_t intNumExtracts, std::int16_t intMaxNumExtracts) {
  return intMaxNumExtracts > 0 && intMaxNumExtracts < intNumExtracts;
}

std::string ExtractCountLine(std::int32_t intNumExtracts, std::int16_t intMaxNumExtracts) {
  if (ExtractsLimited(intNumExtracts, intMaxNumExtracts)) {
    // More than the scan factor times the limit: the scan of the file stopped early.
    if (ExtractFinder::intExtractScanFactor * intMaxNumExtracts < intNumExtracts) {
      return "Number of extracts:" + Str(intMaxNumExtracts) + " (more than" +
             Str(intNumExtracts - 1) + " possible)";
    }
    return "Number of extracts:" + Str(intMaxNumExtracts) + " (" + Trim(Str(intNumExtracts)) +
           " possible)";
  }
  if (intNumExtracts > 4) return "Number of extracts:" + Str(intNumExtracts);
  return {};
}

std::string FoundFilePath(const ReportInput& input, std::int16_t i) {
  return input.form.txbTopFolder + input.result.strFilesFound[i];
}

}  // namespace tovl
