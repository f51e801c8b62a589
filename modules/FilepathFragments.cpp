/*
 * Converts excluded path fragments between a comma list and CR LF lines; both directions split,
 * trim and sort with case folded, and only the list drops duplicates.
 */
#include "modules/FilepathFragments.h"

#include <vector>

#include "common/CharClasses.h"
#include "common/QuickSort.h"
#include "common/StrProc.h"

namespace tovl {
namespace {

void SortFolded(std::vector<std::string>& fragments) {
  SortAscendingEx(fragments, 0, static_cast<int>(fragments.size()) - 1, true);
}

std::string Joined(const std::vector<std::string>& fragments, std::string_view separator) {
  std::string text;
  for (const std::string& fragment : fragments) {
    if (!text.empty()) text += separator;
    text += fragment;
  }
  return text;
}

}  // namespace

std::string FragmentsAsLines(std::string_view commaList) {
  std::vector<std::string> fragments = SplitTrimmed(commaList, ",");
  SortFolded(fragments);
  return Joined(fragments, kCrLf);
}

std::string WithNativeSeparators(std::string_view text) { return ReplaceAll(text, "\\", "/"); }

std::string FragmentsAsList(std::string_view lines) {
  // CR LF is made LF first, so one split on LF serves both line-end conventions.
  std::vector<std::string> fragments = SplitTrimmed(ReplaceAll(lines, "\r\n", "\n"), "\n");
  SortFolded(fragments);
  std::vector<std::string> distinct;
  std::string lastKey;
  for (std::string& fragment : fragments) {
    // The folded sort puts case variants side by side, so comparing with the previous upper-cased
    // key is enough: "Tmp" then "TMP" keeps "Tmp".
    std::string key = UpperCase(fragment);
    if (!distinct.empty() && key == lastKey) continue;
    distinct.push_back(std::move(fragment));
    lastKey = std::move(key);
  }
  return Joined(distinct, ", ");
}

}  // namespace tovl
