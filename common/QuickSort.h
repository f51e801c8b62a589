#pragma once
// In-place sorts of an index range of a string array, in the ordinal order of common/Ordinal.h.
// The range lo..hi is inclusive and indexes the vector directly, whatever use the caller makes
// of element 0; lo >= hi leaves the array unchanged. hi must be below array.size().
//
// The key of an element is the string from its intStartChar-th character on (every caller in
// the program passes 1, the whole string). The sorts are not stable: elements with equal keys
// stay together, and the ascending sorts put them in the opposite order of the descending ones.
#include <string>
#include <vector>

namespace tovl {

void SortDescending(std::vector<std::string>& array, int lo, int hi, int intStartChar = 1);

// SortDescending on the range, then the range reversed.
void SortAscending(std::vector<std::string>& array, int lo, int hi, int intStartChar = 1);

// As SortDescending, but with blnFold the keys are compared in LowerCase; the strings
// themselves are left as they are.
void SortDescendingEx(std::vector<std::string>& array, int lo, int hi, bool blnFold,
                      int intStartChar = 1);

// SortDescendingEx on the range, then the range reversed.
void SortAscendingEx(std::vector<std::string>& array, int lo, int hi, bool blnFold,
                     int intStartChar = 1);

}  // namespace tovl
