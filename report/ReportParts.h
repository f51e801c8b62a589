#pragma once
// What the text report and the HTML report share: the extract finder set up for a report, the
// list of expanded search words, and the count of a file's extracts.
#include <cstdint>
#include <string>

#include "report/ReportInput.h"

namespace tovl {

// The extract finder takes the report's words, search type, extract size and limit, and
// collects extracts (no phrase check).
void PrepareFinder(const ReportInput& input);

// Whether stems were typed, so that the expanded words are shown.
bool HasStems(const ReportInput& input);

// Sorts the search words and joins them, each trimmed, with ", ".
std::string SortedSearchWords(const ReportInput& input);

// Whether a file gave more extracts than the limit lets the report show.
bool ExtractsLimited(std::int32_t numExtracts, std::int16_t maxNumExtracts);

// The count line after a file's extracts ("Number of extracts: ..."), empty when none is written.
std::string ExtractCountLine(std::int32_t numExtracts, std::int16_t maxNumExtracts);

// The full path of found file i (file-system bytes).
std::string FoundFilePath(const ReportInput& input, std::int16_t i);

}  // namespace tovl
