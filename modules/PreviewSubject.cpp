/*
 * Maps a line of the results box or of the text report to the file found it belongs to, and builds
 * the PreviewSubject a preview needs. FileOfPathLine is the shared test: a line is a path line
 * when it equals the host's text of the top folder plus a found file's path. SubjectInResults
 * tries the line itself, then the line above, as that path line; SubjectInReport tries the line
 * and up to two below, taking the title from above the path past any description.
 * ChangedSinceIndexMade compares the file's modification time with the index's.
 */
#include "modules/PreviewSubject.h"

#include "common/FileIdentity.h"
#include "modules/SearchModule.h"

namespace tovl {
namespace {

// How the text report begins a file's description line.
constexpr std::string_view kDescriptionLine = "Description: ";

// The file found whose path line is line `line`, when it is one.
std::optional<std::int16_t> FileOfPathLine(Host& host, const SearchModule& module, int line,
                                           int lineCount, const LineAt& lineAt) {
  if (line < 0 || line >= lineCount) return std::nullopt;
  const std::string text = lineAt(line);
  const SearchResult& result = module.result();
  for (std::int16_t v = 0; v < result.intNumFilesFound; ++v) {
    const std::string& found = result.strFilesFound[std::size_t(v)];
    // The box's path line ends with the file's path under the top folder.
    if (text.size() >= found.size() && text.ends_with(found) &&
        text == host.PathText(module.form.txbTopFolder + found)) {
      return v;
    }
  }
  return std::nullopt;
}

PreviewSubject SubjectOf(Host& host, const SearchModule& module, std::int16_t v,
                         std::string title) {
  PreviewSubject subject;
  subject.path = module.form.txbTopFolder + module.result().strFilesFound[std::size_t(v)];
  subject.pathText = host.PathText(subject.path);
  subject.title = std::move(title);
  subject.words = module.strSearchWords();
  subject.searchType = SearchTypeOfItem(module.form.cboSearchType);
  subject.indexMade = module.index().indexFileLoaded.modified;
  return subject;
}

}  // namespace

std::optional<PreviewSubject> SubjectInResults(Host& host, const SearchModule& module, int line,
                                               int lineCount, const LineAt& lineAt) {
  if (line < 0 || line >= lineCount || lineAt(line).empty()) return std::nullopt;
  if (const auto v = FileOfPathLine(host, module, line, lineCount, lineAt)) {
    // On a path line the title is the line below it, or empty when the path is the last line.
    return SubjectOf(host, module, *v, line + 1 < lineCount ? lineAt(line + 1) : "");
  }
  // On the line below a path line, this line is the title.
  if (const auto v = FileOfPathLine(host, module, line - 1, lineCount, lineAt)) {
    return SubjectOf(host, module, *v, lineAt(line));
  }
  return std::nullopt;
}

std::optional<PreviewSubject> SubjectInReport(Host& host, const SearchModule& module, int line,
                                              int lineCount, const LineAt& lineAt) {
  if (line < 0 || line >= lineCount || lineAt(line).empty()) return std::nullopt;
  const auto isDescription = [&](int at) {
    return at >= 0 && lineAt(at).starts_with(kDescriptionLine);
  };
  // The heading is the title, the description when there is one, and the path last.
  for (int path = line; path <= line + 2; ++path) {
    if (path > line && !(path == line + 1 || isDescription(line + 1))) break;
    if (const auto v = FileOfPathLine(host, module, path, lineCount, lineAt)) {
      const int title = isDescription(path - 1) ? path - 2 : path - 1;
      return SubjectOf(host, module, *v, title >= 0 ? lineAt(title) : "");
    }
  }
  return std::nullopt;
}

bool ChangedSinceIndexMade(const PreviewSubject& subject) {
  const std::optional<FileIdentity> now = FileIdentity::AtPath(subject.path);
  if (!now) return false;
  const timespec& made = subject.indexMade;
  // Seconds decide, then nanoseconds; an equal time counts as unchanged.
  return now->modified.tv_sec != made.tv_sec ? now->modified.tv_sec > made.tv_sec
                                             : now->modified.tv_nsec > made.tv_nsec;
}

}  // namespace tovl
