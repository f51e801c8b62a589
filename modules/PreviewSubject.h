#pragma once
// From a line of the results box, or of the text report, to the file found it tells of, and
// what a preview of that file needs: its path and title, and the search that found it.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/Host.h"
#include "search/SearchType.h"

namespace tovl {

class SearchModule;

struct PreviewSubject {
  std::string path;                // the file system's bytes
  std::string pathText;            // as the results box shows it
  std::string title;               // as the results box shows it; "" when the file has none
  std::vector<std::string> words;  // as searched: a stem's words, a phrase's in order
  SearchType searchType = SearchType::AnyWord;
  timespec indexMade{};  // when the index file was written
};

// Line `line` (0-based) of a text of `lineCount` lines, as the host holds it.
using LineAt = std::function<std::string(int line)>;

// The file found whose lines in the results box (its path, then its title or first line) hold
// line `line`; nullopt for any other line. The paths are in the form `host` shows them.
std::optional<PreviewSubject> SubjectInResults(Host& host, const SearchModule& module, int line,
                                               int lineCount, const LineAt& lineAt);

// The file found whose heading in the text report (its title, its description, its path) holds
// line `line`; nullopt for any other line. The paths are in the form `host` shows them.
std::optional<PreviewSubject> SubjectInReport(Host& host, const SearchModule& module, int line,
                                              int lineCount, const LineAt& lineAt);

// Whether the file changed on disk since the index was made; false when it is not there.
bool ChangedSinceIndexMade(const PreviewSubject& subject);

}  // namespace tovl
