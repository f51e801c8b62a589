/*
 * Adds files a person chose to the excluded-files box text, checking each in turn. A file outside
 * the included folders ends the loop with one warning, whose wording depends on how many files
 * were chosen. An extension never indexed is told once and skipped unless the path's document kind
 * is recognised, and a file already listed is told of. Accepted files are appended as paths
 * relative to the top folder, and the box is re-sorted.
 */
#include "modules/FileExclusion.h"

#include <algorithm>

#include "common/CharClasses.h"
#include "common/Cp1252.h"
#include "common/Folder.h"
#include "common/Formatting.h"
#include "common/Language.h"
#include "common/ProgramTextNumbers.h"
#include "common/StrProc.h"
#include "doctext/DocumentKind.h"
#include "index/SelectionCheck.h"

namespace tovl {
namespace {

void Tell(Host& host, const std::string& text, MsgIcon icon, const std::string& title) {
  host.MsgBox(text, MsgButtons::OK, icon, title);
}

void WarnNotIncluded(Host& host, const std::vector<std::string>& chosen, const std::string& path,
                     const std::string& title) {
  // With one file chosen the warning names it; otherwise it gives only the count as a word.
  if (chosen.size() == 1) {
    Tell(host,
         GetProgramText(text::kTheFile) + " " + Utf8ToCp1252(path) + kCrLf +
             GetProgramText(text::kNotInIncludedFolder),
         MsgIcon::Exclamation, title);
  } else {
    const auto count = static_cast<std::int32_t>(chosen.size());
    Tell(host,
         LowerCase(
             ReplaceAll(GetProgramText(text::kFilesNotInIncludedFolder), "N", NumberWord(count))),
         MsgIcon::Exclamation, title);
  }
}

std::string Extension(const std::string& path) {
  // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is the name;
  // "a/b.TXT" gives "txt".
  const std::string name = path.substr(path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : LowerCase(name.substr(dot + 1));
}

}  // namespace

std::string AddExcludedFiles(Host& host, const IndexProject& project,
                             const std::vector<std::string>& chosen, const std::string& title) {
  const FileSelection selection(project);
  std::string box = project.txbExcludedFiles;
  bool extensionTold = false;
  for (const std::string& path : chosen) {
    if (!selection.IsIncludedFolder(FolderOf(path))) {
      WarnNotIncluded(host, chosen, path, title);
      break;
    }
    const std::string extension = Extension(path);
    // A PDF is indexed whatever its extension's place among those never indexed.
    if (IsExcludedExtension(extension) && DocumentKindOf(path) == DocumentKind::kNone) {
      if (!extensionTold) {
        Tell(host,
             ReplaceAll(GetProgramText(text::kExtensionNeverIndexed), "ocx",
                        Utf8ToCp1252(extension)),
             MsgIcon::Information, title);
      }
      extensionTold = true;
      continue;
    }
    const std::string relative = path.substr(selection.strTopFolder().size());
    // The box is parsed afresh for each file, so a file added earlier in this loop counts as
    // already excluded.
    std::vector<std::string> entries = ParseLines(Trim(box));
    if (std::find(entries.begin(), entries.end(), relative) != entries.end()) {
      Tell(host,
           GetProgramText(text::kTheFile) + " " + Utf8ToCp1252(relative) + kCrLf +
               GetProgramText(text::kAlreadyExcluded),
           MsgIcon::Information, title);
      continue;
    }
    box = SortedLines(Trim(box) + kCrLf + relative);
  }
  return box;
}

}  // namespace tovl
