#include "search/ExtractFinder.h"
namespace tovl {
void ExtractFinder::FindOccurrences(const std::string&) { blnPhraseFound = true; }
void ExtractFinder::Clear() { strExtracts.clear(); intNumExtracts = 0; }
}
