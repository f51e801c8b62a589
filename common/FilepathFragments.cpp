/*
 * Converts between a comma-separated list of path fragments and a text with one fragment per line.
 * Both directions trim each piece, drop the empty ones and sort through SortAscendingEx; the way
 * back to a list also drops neighbours that match once upper-cased.
 */
#include "common/FilepathFragments.h"

#include <vector>

#include "common/CharClasses.h"
#include "common/QuickSort.h"
#include "common/StrProc.h"

namespace tovl {
namespace {

// The pieces of text between the separators, trimmed, the empty ones left out.
std::vector<std::string> TrimmedPieces(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // The test uses <= so the piece after the last separator is read too; "a,,b," yields pieces "a",
  // "", "b" and "", and only "a" and "b" are kept.
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    std::string piece = Trim(text.substr(start, end - start));
    // Lines ending in CRLF keep their '\r' after the split on '\n', so it is cut off and the piece
    // trimmed again.
    if (separator == '\n' && piece.ends_with('\r')) piece = Trim(piece.substr(0, piece.size() - 1));
    if (!piece.empty()) pieces.push_back(std::move(piece));
    start = end + 1;
  }
  return pieces;
}

void SortFolded(std::vector<std::string>& fragments) {
  // With no fragments the range is 0 to -1.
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
  std::vector<std::string> fragments = TrimmedPieces(commaList, ',');
  SortFolded(fragments);
  return Joined(fragments, kCrLf);
}

std::string WithNativeSeparators(std::string_view text) { return ReplaceAll(text, "\\", "/"); }

std::string FragmentsAsList(std::string_view lines) {
  std::vector<std::string> fragments = TrimmedPieces(lines, '\n');
  SortFolded(fragments);
  std::vector<std::string> distinct;
  std::string lastKey;
  for (std::string& fragment : fragments) {
    std::string key = UpperCase(fragment);
    // Only a fragment's neighbour is compared: with "Foo" followed by "FOO", only "Foo" is kept.
    if (!distinct.empty() && key == lastKey) continue;
    distinct.push_back(std::move(fragment));
    lastKey = std::move(key);
  }
  return Joined(distinct, ", ");
}

}  // namespace tovl
