/*
 * Reads the common-word file into a CommonWords list. ReadEntries splits the text into trimmed
 * lines, and LoadCommonWordsFile sorts them and sets the count and one cleared mark per word. Any
 * failure to read gives an empty list.
 */
#include "index/CommonWords.h"

#include <algorithm>
#include <string_view>

#include "common/ProgramFolder.h"
#include "common/ReadWholeFile.h"

namespace tovl {

namespace {

// Only spaces are trimmed, not tabs: "  the " gives "the", and a line of spaces alone gives "".
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads the entries; false when the file cannot be read or holds too many of them.
bool ReadEntries(const std::string& path, std::vector<std::string>& entries) {
  std::string content;
  if (!ReadWholeFile(path, content).Ok()) return false;
  std::string_view rest = content;
  while (!rest.empty()) {
    // CR, LF and CRLF each end a line, and a CRLF is passed over as one break.
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view entry = TrimBlanks(rest.substr(0, end));
    if (end == std::string_view::npos) {
      rest = {};
    } else {
      rest.remove_prefix(rest.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
    }
    if (entry.empty() || entry.front() == '\'') continue;
    // The check comes before the add, so exactly kMaxCommonWords entries are accepted and one more
    // fails the whole file.
    if (entries.size() == static_cast<std::size_t>(kMaxCommonWords)) return false;
    entries.emplace_back(entry);
  }
  return true;
}

}  // namespace

CommonWords LoadCommonWordsFile(const std::string& path) {
  CommonWords list;
  if (!ReadEntries(path, list.strCommonWords)) return {};
  // Duplicates are kept and end up side by side; the count fits in 16 bits because at most 1000
  // entries are read.
  std::sort(list.strCommonWords.begin(), list.strCommonWords.end());
  list.intNumCommonWords = static_cast<std::int16_t>(list.strCommonWords.size());
  list.blnCommonWordSeen.assign(list.strCommonWords.size(), false);
  return list;
}

CommonWords LoadCommonWords() { return LoadCommonWordsFile(ProgramDataFile("cwds.txt")); }

}  // namespace tovl
