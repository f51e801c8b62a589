/*
 * Holds the steps both reports share, so the text and HTML pages agree on words, counts and paths.
 */
#include "report/ReportParts.h"

#include "common/QuickSort.h"
#include "common/StrProc.h"

namespace tovl {

void PrepareFinder(const ReportInput& input) {
  ExtractFinder& finder = input.finder;
  // The finder takes the words as they stand; both reports sort them in their header before this
  // call.
  finder.searchWords = input.searchWords;
  finder.searchType = SearchTypeOfItem(input.form.cboSearchType);
  finder.sizeOfExtract = input.form.cboSizeOfExtract;
  finder.maxNumExtracts = input.maxNumExtracts;
  finder.phraseCheckOnly = false;
}

bool HasStems(const ReportInput& input) {
  // Any "*" in the typed words counts as a stem.
  return input.form.txbSearchWords.find('*') != std::string::npos;
}

std::string SortedSearchWords(const ReportInput& input) {
  std::vector<std::string>& words = input.searchWords;
  // Sorts the caller's vector in place.
  SortAscending(words, 0, static_cast<int>(words.size()) - 1);
  std::string list;
  for (const std::string& word : words) {
    if (!list.empty()) list += ", ";
    list += Trim(word);
  }
  return list;
}

bool ExtractsLimited(std::int32_t numExtracts, std::int16_t maxNumExtracts) {
  // A limit of 0 or -1 never limits. Example: limit 5 with 7 found is limited.
  return maxNumExtracts > 0 && maxNumExtracts < numExtracts;
}

std::string ExtractCountLine(std::int32_t numExtracts, std::int16_t maxNumExtracts) {
  if (ExtractsLimited(numExtracts, maxNumExtracts)) {
    // More than the scan factor times the limit: the scan of the file stopped early.
    if (ExtractFinder::kExtractScanFactor * maxNumExtracts < numExtracts) {
      return "Number of extracts:" + Str(maxNumExtracts) + " (more than" + Str(numExtracts - 1) +
             " possible)";
    }
    return "Number of extracts:" + Str(maxNumExtracts) + " (" + Trim(Str(numExtracts)) +
           " possible)";
  }
  // Without a limit, counts of four or fewer are left unnoted.
  if (numExtracts > 4) return "Number of extracts:" + Str(numExtracts);
  return {};
}

std::string FoundFilePath(const ReportInput& input, std::int16_t i) {
  // Plain concatenation; the top folder already ends in "/".
  return input.form.txbTopFolder + input.result.strFilesFound[i];
}

}  // namespace tovl
